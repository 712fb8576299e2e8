#!/bin/sh
# Checks that a statically linked Windows program imports only Windows' own DLLs, so that it
# runs with nothing beside it: no libstdc++, libgcc or winpthread DLL.
#   exe_imports_test.sh OBJDUMP PROGRAM.exe
set -eu
objdump=$1
exe=$2

dlls=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$dlls" ] || { echo "FAIL: no imports found in $exe" >&2; exit 1; }
echo "$(basename "$exe") imports:"
status=0
for dll in $dlls; do
    case $(echo "$dll" | tr 'A-Z' 'a-z') in
    kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | advapi32.dll | shell32.dll | \
        ole32.dll | oleaut32.dll | oleacc.dll | uxtheme.dll | shlwapi.dll | winmm.dll | \
        comdlg32.dll | wtsapi32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*.dll)
        echo "  $dll"
        ;;
    *)
        echo "  $dll  <- not a Windows system DLL" >&2
        status=1
        ;;
    esac
done
exit $status
