#!/usr/bin/env python3
"""Zip archives for the page's skin tests, made and read by Python's own zip
code, not the page's.

  zip_tool.py make ARCHIVE ENTRY=FILE...   deflated entries, in that order,
                                           named exactly as given
  zip_tool.py read ARCHIVE                 JSON: per entry name, its content
                                           and its local record (header and
                                           data as stored), base64
"""
import base64
import json
import struct
import sys
import warnings
import zipfile


def make(archive, pairs):
    # Names are stored as given, "..", leading "/" and twins included.
    warnings.simplefilter("ignore")
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as out:
        for pair in pairs:
            name, path = pair.split("=", 1)
            with open(path, "rb") as f:
                out.writestr(name, f.read())


def local_record(raw, info):
    name_length, extra_length = struct.unpack_from("<HH", raw, info.header_offset + 26)
    end = info.header_offset + 30 + name_length + extra_length + info.compress_size
    return raw[info.header_offset:end]


def read(archive):
    with open(archive, "rb") as f:
        raw = f.read()
    entries = {}
    with zipfile.ZipFile(archive) as z:
        for info in z.infolist():
            entries[info.filename] = {
                "content": base64.b64encode(z.read(info)).decode(),
                "record": base64.b64encode(local_record(raw, info)).decode(),
            }
    json.dump(entries, sys.stdout)


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2], sys.argv[3:])
    else:
        read(sys.argv[2])
