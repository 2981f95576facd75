#!/usr/bin/env bash
# Builds the tests of the code that meets other threads (the main-thread
# queue and road, service completions, sign-in, cloud, ad and consent
# callbacks, the HTTP worker, the sign-in listener and the session store)
# under ThreadSanitizer and runs them.
set -uo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}"

echo "== configure (tsan)"
cmake --preset tsan || fail "cmake --preset tsan (configure)"
echo "== build (tsan)"
cmake --build --preset tsan -j"$jobs" || fail "cmake --build --preset tsan"
echo "== test (tsan)"
for program in engine_tests services_tests accounts_tests ads_tests desktopads_tests curlhttp_tests firebase_tests \
    cloud_fault_tests desktopsignin_tests; do
    "build/tsan/tests/$program" --gtest_brief=1 || fail "$program under ThreadSanitizer"
done
# The session store meets its secret store on a session bus of its own;
# GLib's own threads are invisible to ThreadSanitizer (see the file).
TSAN_OPTIONS="$TSAN_OPTIONS:suppressions=$root/tests/support/glib-tsan.supp" \
    bash tests/support/with-secret-service.sh build/tsan/tests/sessionstore_tests --gtest_brief=1 ||
    fail "sessionstore_tests under ThreadSanitizer"

echo
echo "test-threads.sh: All thread-sanitized tests passed"
