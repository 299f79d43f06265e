#!/usr/bin/env python3
"""Helpers of the updater's tests.

serve DIR     serves DIR over HTTP on 127.0.0.1, on a port the system picks, and prints it
silent        accepts connections on 127.0.0.1 and never answers; prints the port
zip OUT SPEC  writes the zip OUT from the JSON list SPEC of entries:
              {"name": ..., "text": ... | "random": bytes, "link": target, "dir": true,
               "mode": Unix permission bits of a file, 0o644 unless given}
"""
import functools
import http.server
import json
import os
import socket
import sys
import time
import zipfile


def serve(cartella):
    gestore = functools.partial(http.server.SimpleHTTPRequestHandler, directory=cartella)
    gestore.log_message = lambda *a: None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), gestore)
    print(server.server_address[1], flush=True)
    server.serve_forever()


def silent():
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.bind(("127.0.0.1", 0))
    s.listen(8)
    print(s.getsockname()[1], flush=True)
    tenuti = []
    while True:
        c, _ = s.accept()
        tenuti.append(c)


def crea_zip(uscita, voci):
    with zipfile.ZipFile(uscita, "w", zipfile.ZIP_STORED) as z:
        for v in voci:
            info = zipfile.ZipInfo(v["name"], date_time=(2024, 1, 1, 0, 0, 0))
            info.create_system = 3
            if "link" in v:
                info.external_attr = (0o120777 << 16)
                z.writestr(info, v["link"])
            elif v.get("dir"):
                info.external_attr = (0o40755 << 16) | 0x10
                z.writestr(info, b"")
            elif "random" in v:
                info.external_attr = ((0o100000 | v.get("mode", 0o644)) << 16)
                z.writestr(info, os.urandom(v["random"]))
            else:
                info.external_attr = ((0o100000 | v.get("mode", 0o644)) << 16)
                z.writestr(info, v["text"].encode())


if __name__ == "__main__":
    if sys.argv[1] == "serve":
        serve(sys.argv[2])
    elif sys.argv[1] == "silent":
        silent()
    elif sys.argv[1] == "zip":
        crea_zip(sys.argv[2], json.loads(sys.argv[3]))
