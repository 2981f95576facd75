#pragma once

// The page's JavaScript that the browser backends call (js/*.js, linked
// into the page with --js-library). Strings are UTF-8.
extern "C" {

// js/storage.js
void pounce_mount_persistent_folder(const char* path, void* ready, void* freed);
void pounce_flush_persistent_folder();
void pounce_start_again_as_owner();

// js/fetch.js
void pounce_fetch(void* owner, unsigned id, const char* request, const char* body, unsigned long bodyLength,
                  int timeoutMs);
void pounce_fetch_take(char* into);
void pounce_fetch_forget(void* owner);

// js/signin.js
void pounce_google_redirect(const char* authorization);
int pounce_google_take_redirect(char* into, int capacity);

// js/share.js
void pounce_share_or_copy(const char* link, const char* note);

// js/picture.js
void pounce_download_file(const unsigned char* bytes, unsigned long length, const char* name, const char* type);
int pounce_share_file(const unsigned char* bytes, unsigned long length, const char* name, const char* type);

// js/wakelock.js
void pounce_want_wake_lock(int wanted);

// js/page.js
int pounce_viewport_width();
int pounce_viewport_height();
double pounce_safe_area_inset(int side); // 0 left, 1 right, 2 top, 3 bottom; CSS pixels
void pounce_mark_playing(int playing);
int pounce_browser_is_online();
void pounce_mark_first_frame();
int pounce_page_asks_verbose();
void pounce_console_line(int level, const char* text, unsigned long length);
void pounce_show_language(const char* code, int rightToLeft, const char* fullScreenLabel, const char* description);
}
