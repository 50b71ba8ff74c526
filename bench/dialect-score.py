#!/usr/bin/python3
"""Weighs the import's separator against a published dialect detector.

Runs the import's property test over generated breeders' files, which writes
each file and the separator the import took beside the one the file was
written with, then asks Debian's python3-clevercsv (a data-consistency score:
row-length pattern times cell types) for each file's separator, and prints the
two scores on the same files. Neither the program nor its tests use the
detector; it is only the yardstick here.

    bench/dialect-score.py [--build build] [--seeds 500] [--first 1] [--shapes default]
"""

import argparse
import os
import pathlib
import subprocess
import sys
import tempfile
from collections import Counter


def detector_separator(path, codec):
    import clevercsv

    text = pathlib.Path(path).read_bytes().decode("cp1252" if codec == "windows-1252" else "utf-8-sig",
                                                  errors="replace")
    try:
        dialect = clevercsv.Detector().detect(text)
    except Exception:  # the detector gives up on some files: no separator
        return None
    return dialect.delimiter if dialect else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--seeds", type=int, default=500)
    parser.add_argument("--first", type=int, default=1)
    parser.add_argument("--shapes", default="default")
    args = parser.parse_args()
    try:
        import clevercsv  # noqa: F401
    except ImportError:
        sys.exit("python3-clevercsv is not installed: apt-get install -y python3-clevercsv")

    test = pathlib.Path(args.build) / "tests/bio/import/tst_importproperty"
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ORV_IMPORT_PROPERTY_FILES=folder,
                   ORV_IMPORT_PROPERTY_SEEDS=str(args.seeds), ORV_IMPORT_PROPERTY_FIRST_SEED=str(args.first),
                   ORV_IMPORT_PROPERTY_SHAPES=args.shapes, QTEST_FUNCTION_TIMEOUT="100000000")
        # The test's own verdict does not matter here, only the files and separators.
        subprocess.run([str(test), "everyCellArrivesOrIsNamed"], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False)
        rows = [line.split("\t") for line in (pathlib.Path(folder) / "separators.tsv").read_text().splitlines()]
        files = len(rows)
        ours = 0
        theirs = 0
        missed = Counter()
        for seed, writer, codec, written, read in rows:
            truth = chr(int(written))
            ours += chr(int(read)) == truth
            detected = detector_separator(pathlib.Path(folder) / f"seed-{seed}.csv", codec)
            theirs += detected == truth
            if chr(int(read)) != truth:
                missed[f"import, {writer}, {truth!r} read as {chr(int(read))!r}"] += 1
            if detected != truth:
                missed[f"detector, {writer}, {truth!r} read as {detected!r}"] += 1
    print(f"files: {files} (seeds {args.first} to {args.first + args.seeds - 1}, shapes {args.shapes})")
    print(f"import's separator right:   {ours} of {files}")
    print(f"clevercsv's separator right: {theirs} of {files}")
    for what, count in missed.most_common(12):
        print(f"  {count:5}  {what}")


if __name__ == "__main__":
    main()
