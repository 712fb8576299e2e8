// The test programs run under Node, where emscripten's environment starts empty: pass on the one
// variable they read.
Module['preRun'] = [function () {
  if (typeof process !== 'undefined' && process.env['TOVRIN_SEED'] !== undefined) {
    ENV['TOVRIN_SEED'] = process.env['TOVRIN_SEED'];
  }
}];
