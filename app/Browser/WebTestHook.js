// The browser test's side of the test page's hook (WebTestMain.cpp):
// Module.pounceTest holds what the game is, the names the test asks about
// and the game's answer.
mergeInto(LibraryManager.library, {
  pounce_test_attach: function (tested) {
    Module.pounceTest = {tested: tested, asked: "[]", state: "{}"};
  },

  pounce_test_publish: function (stateText) {
    Module.pounceTest.state = UTF8ToString(stateText);
  },
});
