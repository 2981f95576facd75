#!/usr/bin/env bash
# Crash trials of the real game: kills it with SIGKILL at random moments
# during its play and around its coin changes, restarts it after each kill,
# and checks that no coin was lost or counted twice and no file damaged.
#   scripts/crash-trials.sh [TRIALS]    (default 200)
# Each trial plays the scripted start-up (pounce --headless --seed 7: one
# timed play whose coins the finish screen credits) in a data folder of its
# own, kills it after a random delay (uniform over the run for a third of
# the trials, over its play for a third, around the moment of the coin
# write, learnt as the trials go, for the last third), and starts it again
# to the end. The restarted game must find the balance written before the
# kill or the one in flight, credit at its start the points of a play the
# kill left under way (as the file kept them at the kill, once), say
# nothing about a damaged or unreadable file, and end with its own play's
# coins added; both copies of the file must be whole. Prints how many kills
# fell before the play, during it (its points kept), inside a write before
# that, and after the coin write.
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
left_over = re.compile(r"its (\d+) coins are credited now")

def kept(name):
    """The coins and the points of the play under way in one copy of the file."""
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return None, None
    with open(path) as file:
        values = json.load(file)  # a damaged copy fails here
    pending = values.get("pendingPlay")
    return values.get("coins", 0.0), json.loads(pending)["coins"] if pending else None

def coins_in(name):
    return kept(name)[0]

def play_to_the_end():
    started = time.monotonic()
    run = subprocess.run(command, env=env, capture_output=True, text=True, timeout=120)
    seconds = time.monotonic() - started
    if run.returncode != 0:
        sys.exit(f"the game exited with {run.returncode}:\n{run.stderr}")
    found = went.search(run.stdout)
    if not found:
        sys.exit(f"the game did not say what it earned:\n{run.stdout[-2000:]}")
    credited = left_over.search(run.stdout)
    return (int(found.group(1)), int(found.group(2)), run.stderr, seconds,
            int(credited.group(1)) if credited else None)

# A first play learns how much a play earns and how long it runs.
before, after, _, _, _ = play_to_the_end()
earned = after - before
durations = sorted(play_to_the_end()[3] for _ in range(5))
longest = durations[-1]
balance = coins_in("preferences.json")
if earned <= 0 or balance != 6 * earned:
    sys.exit(f"six plays of {earned} coins left {balance} coins: the seeded play is not the same each time")
balance = int(balance)

random.seed(20261224)
kills = {"before": 0, "during": 0, "inside": 0, "after": 0}
problems = []
# The moment of the coin write, learnt from the kills: a kill before it
# moves the aim later, one after it earlier.
aim = longest / 2
for trial in range(trials):
    kind = trial % 3
    if kind == 0:
        delay = random.uniform(0.0, longest * 1.1)
    elif kind == 1:  # the play takes about the second third of a run and more
        delay = random.uniform(longest * 0.35, aim)
    else:
        delay = aim * random.uniform(0.9, 1.1)
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(delay)
    child.send_signal(signal.SIGKILL)
    child.wait()
    leftovers = [name for name in os.listdir(folder) if ".tmp-" in name]
    (main, pending), (backup, _) = kept("preferences.json"), kept("preferences.json.bak")
    if main is not None and backup is not None and backup not in (main, main - earned):
        problems.append(f"trial {trial}: the backup holds {backup}, the file {main}")
    if pending is not None and not 0 < pending <= earned:
        problems.append(f"trial {trial}: the play under way kept {pending} points, not 1 to {earned}")

    # The restart credits the play the kill left under way, as the file kept it.
    start, end, errors, _, credited = play_to_the_end()
    if credited != pending:
        problems.append(f"trial {trial}: the restart credited {credited} coins of a play, "
                        f"not the {pending} the file kept")
    under_way = pending or 0
    if start not in (balance + under_way, balance + earned) or (pending and start != balance + pending):
        problems.append(f"trial {trial}: the restart found {start} coins, not {balance + under_way} "
                        f"or {balance + earned}")
    if end != start + earned:
        problems.append(f"trial {trial}: the restart ended with {end}, not {start + earned}")
    if errors.strip():
        problems.append(f"trial {trial}: the restart said: {errors.strip()}")
    if pending:
        outcome = "during"
    elif leftovers:
        outcome = "inside"
    else:
        outcome = "before" if start == balance else "after"
    kills[outcome] += 1
    if kind == 2 and outcome != "inside":
        aim *= 1.08 if outcome in ("before", "during") else 0.93
    balance = end

# A third of the kills fall inside the play: some must find its points kept.
if trials >= 30 and kills["during"] == 0:
    problems.append("no kill during a play found its points kept for the next start")
shutil.rmtree(work)
print(f"crash trials: {trials} kills with a restart after each ({kills['before']} before the play, "
      f"{kills['during']} during it with its points kept, {kills['inside']} inside a write before any was kept, "
      f"{kills['after']} after the coin write); "
      f"{earned} coins a play, "
      f"a play {durations[len(durations) // 2] * 1000:.0f} ms; final balance {balance}")
for problem in problems:
    print("  " + problem)
if problems:
    sys.exit(f"{len(problems)} problems")
PYTHON
echo "crash-trials.sh: no coin lost or counted twice, no file damaged"
