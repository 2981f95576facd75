#!/usr/bin/env bash
# Crash trials of the real game: kills it with SIGKILL at random moments
# around its coin changes, restarts it after each kill, and checks that no
# coin was lost and no file damaged.
#   scripts/crash-trials.sh [TRIALS]    (default 200)
# Each trial plays the scripted start-up (pounce --headless --seed 7: one
# timed play whose coins the finish screen credits) in a data folder of its
# own, kills it after a random delay (uniform over the run for half of the
# trials, around the moment of the coin write, learnt as the trials go, for
# the other half), and starts it
# again to the end. The restarted game must find the balance written before
# the kill or the one in flight, say nothing about a damaged or unreadable
# file, and end with the play's coins added; both copies of the file must be
# whole. Prints how many kills fell before, inside and after the coin write.
set -uo pipefail

trials="${1:-200}"
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
build_game

python3 - "$trials" "$root/build/ci/app/pounce" << 'PYTHON' || fail "see above"
import json, os, random, re, shutil, signal, subprocess, sys, tempfile, time

trials, binary = int(sys.argv[1]), sys.argv[2]
work = tempfile.mkdtemp(prefix="pounce-crash-trials-")
data = os.path.join(work, "data")
folder = os.path.join(data, "Pounce")
env = dict(os.environ, HOME=work, XDG_DATA_HOME=data, SDL_AUDIODRIVER="dummy")
# Told where: the headless start-up otherwise keeps its data in a scratch folder.
command = [binary, "--headless", "--seed", "7", "--data-dir", folder]
went = re.compile(r"the wallet went from (\d+) to (\d+) coins")

def coins_in(name):
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return None
    with open(path) as file:
        return json.load(file).get("coins", 0.0)  # a damaged copy fails here

def play_to_the_end():
    started = time.monotonic()
    run = subprocess.run(command, env=env, capture_output=True, text=True, timeout=120)
    seconds = time.monotonic() - started
    if run.returncode != 0:
        sys.exit(f"the game exited with {run.returncode}:\n{run.stderr}")
    found = went.search(run.stdout)
    if not found:
        sys.exit(f"the game did not say what it earned:\n{run.stdout[-2000:]}")
    return int(found.group(1)), int(found.group(2)), run.stderr, seconds

# A first play learns how much a play earns and how long it runs.
before, after, _, _ = play_to_the_end()
earned = after - before
durations = sorted(play_to_the_end()[3] for _ in range(5))
longest = durations[-1]
balance = coins_in("preferences.json")
if earned <= 0 or balance != 6 * earned:
    sys.exit(f"six plays of {earned} coins left {balance} coins: the seeded play is not the same each time")
balance = int(balance)

random.seed(20261224)
kills = {"before": 0, "inside": 0, "after": 0}
problems = []
# The moment of the coin write, learnt from the kills: a kill before it
# moves the aim later, one after it earlier.
aim = longest / 2
for trial in range(trials):
    delay = random.uniform(0.0, longest * 1.1) if trial % 2 == 0 else aim * random.uniform(0.9, 1.1)
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(delay)
    child.send_signal(signal.SIGKILL)
    child.wait()
    leftovers = [name for name in os.listdir(folder) if ".tmp-" in name]
    main, backup = coins_in("preferences.json"), coins_in("preferences.json.bak")
    if main is not None and backup is not None and backup not in (main, main - earned):
        problems.append(f"trial {trial}: the backup holds {backup}, the file {main}")

    start, end, errors, _ = play_to_the_end()
    if start not in (balance, balance + earned):
        problems.append(f"trial {trial}: the restart found {start} coins, not {balance} or {balance + earned}")
    if end != start + earned:
        problems.append(f"trial {trial}: the restart ended with {end}, not {start + earned}")
    if errors.strip():
        problems.append(f"trial {trial}: the restart said: {errors.strip()}")
    outcome = "inside" if leftovers else "before" if start == balance else "after"
    kills[outcome] += 1
    if trial % 2 == 1 and outcome != "inside":
        aim *= 1.08 if outcome == "before" else 0.93
    balance = end

shutil.rmtree(work)
print(f"crash trials: {trials} kills with a restart after each ({kills['before']} before the coin write, "
      f"{kills['inside']} inside it, {kills['after']} after it); {earned} coins a play, "
      f"a play {durations[len(durations) // 2] * 1000:.0f} ms; final balance {balance}")
for problem in problems:
    print("  " + problem)
if problems:
    sys.exit(f"{len(problems)} problems")
PYTHON
echo "crash-trials.sh: no coin lost, no file damaged"
