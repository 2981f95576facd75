// Sharing a link (WebShareSheet.cpp): the Web Share API where the browser
// has one; otherwise, or when sharing fails for another reason than the
// user cancelling it, the link goes to the clipboard and the page's note
// says so, or shows the link itself when the clipboard refuses it.
mergeInto(LibraryManager.library, {
  pounce_share_or_copy: function (linkText, noteText) {
    const link = UTF8ToString(linkText);
    const note = UTF8ToString(noteText);
    const show = (text) => Module.showNote && Module.showNote(text);
    const copy = () => {
      if (!navigator.clipboard) {
        show(link);
        return;
      }
      navigator.clipboard.writeText(link).then(() => show(note), () => show(link));
    };
    if (navigator.share && (!navigator.canShare || navigator.canShare({url: link}))) {
      navigator.share({url: link}).catch((error) => {
        if (error.name !== "AbortError") {
          copy();
        }
      });
    } else {
      copy();
    }
  },
});
