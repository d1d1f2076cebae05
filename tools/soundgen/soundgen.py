"""Writes every sound file the game asks for under assets/audio/.

Each file has its own random seed taken from its path, so one file never
changes because another was added, and a re-run gives the same bytes."""

import argparse
import json
import random
import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from dsp import fade, normalise, write_wav  # noqa: E402
from effects import STEP_SURFACES, UI_SOUNDS  # noqa: E402
from instruments import NOTE_SCALES, seat_note  # noqa: E402
from music import compose  # noqa: E402
from voices import voice_clips  # noqa: E402

SFX = Path("assets/audio/sfx")
MUSIC = Path("assets/audio/bramblewick-bgm.mp3")
VOICE_VARIANTS = 3
STEP_VARIANTS = 4
NOTE_VARIANTS = 8
DEFAULT_NOTE_FAMILY = "piano"
# The effects share one weighted level; the game sets each kind's own volume.
EFFECT_LEVEL_DB = -20.0
EFFECT_PEAK_DB = -3.0
MP3_KBPS = "56"


def seed_of(name):
    return zlib.crc32(name.encode("utf-8"))


def finish(x):
    return fade(normalise(x, EFFECT_LEVEL_DB, EFFECT_PEAK_DB))


def guests(root):
    data = json.loads((root / "data/characters.json").read_text(encoding="utf-8"))
    out = []
    for batch in data.get("batches", []):
        for guest in batch.get("characters", []):
            if guest.get("id"):
                out.append((guest["id"], guest.get("species", "")))
    return out


def seat_families(root):
    """Every "seat_sound" of the catalogue, and the default family."""
    families = {DEFAULT_NOTE_FAMILY}
    for name in ("furniture", "decorations", "lore_items"):
        data = json.loads((root / "data" / (name + ".json")).read_text(encoding="utf-8"))
        for record in data.get(name, []):
            sound = record.get("seat_sound") or (record.get("seat_sounds") or [""])[0]
            if sound:
                families.add(sound)
    missing = sorted(f for f in families if f not in NOTE_SCALES)
    if missing:
        raise SystemExit("soundgen: no instrument for seat_sound " + ", ".join(missing))
    return sorted(families)


def make_ui(out, name):
    sound = UI_SOUNDS[name](random.Random(seed_of(name)))
    write_wav(out / SFX / "ui" / (name + ".wav"), finish(sound))


def make_voices(out, guest_id, species):
    rng = random.Random(seed_of("voice_" + guest_id))
    for variant, clip in enumerate(voice_clips(rng, species), start=1):
        write_wav(out / SFX / "voice" / f"voice_{guest_id}_{variant}.wav", finish(clip))


def make_steps(out, surface):
    rng = random.Random(seed_of("step_" + surface))
    for variant in range(1, STEP_VARIANTS + 1):
        write_wav(out / SFX / "steps" / f"step_{surface}_{variant}.wav",
                  finish(STEP_SURFACES[surface](rng)))


def make_notes(out, family):
    for variant in range(1, NOTE_VARIANTS + 1):
        rng = random.Random(seed_of(f"{family}_{variant}"))
        write_wav(out / SFX / "notes" / f"{family}_{variant}.wav",
                  finish(seat_note(rng, family, variant)))


def make_music(out):
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "music.wav"
        write_wav(wav, compose())
        subprocess.run(["lame", "--silent", "--noreplaygain", "-m", "m", "-b", MP3_KBPS,
                        str(wav), str(out / MUSIC)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", default=".", help="the repository root")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    root = Path(args.root).resolve()
    for folder in ("ui", "voice", "steps", "notes"):
        path = root / SFX / folder
        path.mkdir(parents=True, exist_ok=True)
        for old in path.glob("*.wav"):
            old.unlink()
    with ProcessPoolExecutor(max_workers=args.jobs) as pool:
        jobs = [pool.submit(make_music, root)]
        jobs += [pool.submit(make_ui, root, name) for name in UI_SOUNDS]
        jobs += [pool.submit(make_voices, root, g, s) for g, s in guests(root)]
        jobs += [pool.submit(make_steps, root, surface) for surface in STEP_SURFACES]
        jobs += [pool.submit(make_notes, root, family) for family in seat_families(root)]
        for job in jobs:
            job.result()
    count = sum(1 for _ in (root / SFX).rglob("*.wav"))
    print(f"soundgen: wrote {count} effects and {MUSIC}")


if __name__ == "__main__":
    main()
