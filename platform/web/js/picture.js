// The pictures of plays (PageFiles.cpp): a PNG made by the game, offered as
// a download, or shared as a file through the Web Share API where the
// browser can share files (most phones), else downloaded.
mergeInto(LibraryManager.library, {
  pounce_download_file: function (bytes, length, nameText, typeText) {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: UTF8ToString(typeText)});
    const address = URL.createObjectURL(blob);
    const link = document.createElement("a");
    link.href = address;
    link.download = UTF8ToString(nameText);
    link.rel = "noopener";
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The download has its bytes once it started; the address can go.
    setTimeout(() => URL.revokeObjectURL(address), 60000);
  },

  pounce_share_file__deps: ["pounce_download_file"],
  pounce_share_file: function (bytes, length, nameText, typeText) {
    const name = UTF8ToString(nameText);
    const type = UTF8ToString(typeText);
    const file = new File([HEAPU8.slice(bytes, bytes + length)], name, {type: type});
    if (!navigator.share || !navigator.canShare || !navigator.canShare({files: [file]})) {
      return 0;
    }
    navigator.share({files: [file]}).catch((error) => {
      if (error.name !== "AbortError") {
        // Sharing failed for another reason than the user's no: the
        // picture is downloaded instead, so it is not lost.
        const url = URL.createObjectURL(file);
        const link = document.createElement("a");
        link.href = url;
        link.download = name;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(url), 60000);
      }
    });
    return 1;
  },
});
