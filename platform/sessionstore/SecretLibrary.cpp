// libsecret, opened when the game first reaches for the desktop's secret
// store (a kept sign-in read or written) instead of when the process
// starts: it brings GIO, GObject and theirs, which a run that keeps no
// sign-in there has no use for. GLib itself is linked: the text renderer's
// HarfBuzz loads it anyway. Without the library the forwarders fail as
// libsecret does without a Secret Service: no service, nothing kept.
//
// A secret_ (or GObject) function the vault starts calling needs its
// forwarder here (the link fails until it has one).
#include "platform/engine/LateLibrary.h"

#include <libsecret/secret.h>

namespace {

const Engine::LateLibrary& Secret() {
    static const Engine::LateLibrary library("libsecret-1.so.0");
    return library;
}

} // namespace

extern "C" {

SecretService* secret_service_get_sync(SecretServiceFlags flags, GCancellable* cancellable, GError** error) {
    static const auto function = Secret().Find<decltype(secret_service_get_sync)>("secret_service_get_sync");
    return function ? function(flags, cancellable, error) : nullptr;
}

GList* secret_service_get_collections(SecretService* self) {
    static const auto function =
        Secret().Find<decltype(secret_service_get_collections)>("secret_service_get_collections");
    return function ? function(self) : nullptr;
}

gchar* secret_password_lookupv_sync(const SecretSchema* schema, GHashTable* attributes, GCancellable* cancellable,
                                    GError** error) {
    static const auto function = Secret().Find<decltype(secret_password_lookupv_sync)>("secret_password_lookupv_sync");
    return function ? function(schema, attributes, cancellable, error) : nullptr;
}

gboolean secret_password_storev_sync(const SecretSchema* schema, GHashTable* attributes, const gchar* collection,
                                     const gchar* label, const gchar* password, GCancellable* cancellable,
                                     GError** error) {
    static const auto function = Secret().Find<decltype(secret_password_storev_sync)>("secret_password_storev_sync");
    return function ? function(schema, attributes, collection, label, password, cancellable, error) : FALSE;
}

gboolean secret_password_clearv_sync(const SecretSchema* schema, GHashTable* attributes, GCancellable* cancellable,
                                     GError** error) {
    static const auto function = Secret().Find<decltype(secret_password_clearv_sync)>("secret_password_clearv_sync");
    return function ? function(schema, attributes, cancellable, error) : FALSE;
}

void secret_password_free(gchar* password) {
    static const auto function = Secret().Find<decltype(secret_password_free)>("secret_password_free");
    if (function) {
        function(password);
    }
}

// GObject comes with libsecret.
void g_object_unref(gpointer object) {
    static const auto function = Secret().Find<decltype(g_object_unref)>("g_object_unref");
    if (function) {
        function(object);
    }
}

} // extern "C"
