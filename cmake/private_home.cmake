# Every test of the calling folder gets a home of its own in the build folder, so that the
# caches, logs and desktop entries of the programs the tests start stay out of the user's.
set(TOVRIN_TEST_HOME ${PROJECT_BINARY_DIR}/test-home)
function(tovrin_private_home)
    file(MAKE_DIRECTORY ${TOVRIN_TEST_HOME}/.runtime)
    file(CHMOD ${TOVRIN_TEST_HOME}/.runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
        OWNER_EXECUTE)
    get_property(tests DIRECTORY PROPERTY TESTS)
    if(tests)
        set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT_MODIFICATION
            HOME=set:${TOVRIN_TEST_HOME} XDG_CACHE_HOME=set:${TOVRIN_TEST_HOME}/.cache
            XDG_CONFIG_HOME=set:${TOVRIN_TEST_HOME}/.config
            XDG_DATA_HOME=set:${TOVRIN_TEST_HOME}/.local/share
            XDG_STATE_HOME=set:${TOVRIN_TEST_HOME}/.local/state
            XDG_RUNTIME_DIR=set:${TOVRIN_TEST_HOME}/.runtime)
    endif()
endfunction()
