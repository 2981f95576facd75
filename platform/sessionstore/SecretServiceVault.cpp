/*
 * Keeps the session as JSON text in one item of the desktop's secret store, through libsecret's
 * blocking calls. Connect comes first and gives a vault only when a service with collections
 * answers. Load, Save and Clear then find the item by the same schema and account attribute, so
 * all three must go on using the same pair.
 */
#include "platform/sessionstore/SecretServiceVault.h"

#include "platform/engine/Log.h"

#include <cstdlib>
#include <libsecret/secret.h>
#include <string>

namespace Services::DesktopSession {
namespace {

const SecretSchema* Schema() {
    // With SECRET_SCHEMA_NONE the schema name takes part in the match, so renaming it would leave
    // sessions already kept unfindable. The entry with a null name ends the attribute list.
    static const SecretSchema schema = {"game.pounce.Session",
                                        SECRET_SCHEMA_NONE,
                                        {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

constexpr const char* kAccount = "firebase";

/// The attributes that find the game's secret: its account.
class Attributes {
public:
    // Made without destroy functions: the table only borrows its keys and values, which are string
    // constants that outlive it.
    Attributes() : table_(g_hash_table_new(g_str_hash, g_str_equal)) {
        g_hash_table_insert(table_, const_cast<char*>("account"), const_cast<char*>(kAccount));
    }
    ~Attributes() { g_hash_table_unref(table_); }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;

    GHashTable* Table() const { return table_; }

private:
    GHashTable* table_;
};

/// Logs and frees what libsecret reported; its messages name the service,
/// never the secret.
bool Failed(GError* error, const char* what) {
    // GLib leaves the pointer untouched on success, so each caller has to start it at null.
    if (!error) {
        return false;
    }
    Engine::Log::Error(std::string(what) + ": " + error->message);
    g_error_free(error);
    return true;
}

} // namespace

std::unique_ptr<SecretServiceVault> SecretServiceVault::Connect() {
    // Without a session bus libsecret would try to launch one.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) {
        return nullptr;
    }
    GError* error = nullptr;
    // The flag has the collections loaded before the call returns; without it the list asked for
    // below would come back null even from a working service.
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_LOAD_COLLECTIONS, nullptr, &error);
    if (error) {
        g_error_free(error);
        return nullptr;
    }
    if (!service) {
        return nullptr; // libsecret could not be loaded
    }
    // A bus without a Secret Service on it answers with no collections.
    GList* collections = secret_service_get_collections(service);
    // An empty GList is a null pointer. The answer is noted before the list and the reference held
    // by each element are released.
    const bool answers = collections != nullptr;
    g_list_free_full(collections, g_object_unref);
    g_object_unref(service);
    if (!answers) {
        return nullptr;
    }
    return std::unique_ptr<SecretServiceVault>(new SecretServiceVault());
}

std::optional<Firebase::StoredSession> SecretServiceVault::Load() {
    GError* error = nullptr;
    // The temporary Attributes lives until the end of the full expression, so its table outlasts
    // the blocking call.
    gchar* secret = secret_password_lookupv_sync(Schema(), Attributes().Table(), nullptr, &error);
    // Null without an error means that nothing is kept: signed out, with nothing to log.
    if (Failed(error, "The kept sign-in could not be read from the secret store") || !secret) {
        return std::nullopt;
    }
    // Copied first, so that libsecret's own buffer can be freed before the parsing and its early
    // return.
    const std::string text(secret);
    secret_password_free(secret);
    Result<Firebase::StoredSession> session = SessionFromJson(text);
    if (!session) {
        Engine::Log::Error("The kept sign-in in the secret store is damaged: signed out");
        Clear();
        return std::nullopt;
    }
    return std::move(*session);
}

void SecretServiceVault::Save(const Firebase::StoredSession& session) {
    GError* error = nullptr;
    const std::string text = SessionToJson(session);
    // An item with the same attributes is updated in place, so repeated saves do not pile up.
    secret_password_storev_sync(Schema(), Attributes().Table(), SECRET_COLLECTION_DEFAULT, "Pounce sign-in",
                                text.c_str(), nullptr, &error);
    Failed(error, "The sign-in could not be kept in the secret store");
}

void SecretServiceVault::Clear() {
    GError* error = nullptr;
    // The call also returns false when nothing matched, so only the error tells a failure from an
    // already empty store.
    secret_password_clearv_sync(Schema(), Attributes().Table(), nullptr, &error);
    Failed(error, "The kept sign-in could not be removed from the secret store");
}

} // namespace Services::DesktopSession
