#!/usr/bin/env python3
"""A small SMTP server on 127.0.0.1 for the mail tests: it takes every message and writes it to
OUT/NNN.eml, or refuses every recipient with --refuse, or every login with --deny-login. With --cert and --key it offers STARTTLS
with that certificate and takes mail only after the upgrade. It prints its port on the first line
and ends when its standard input closes or after --lifetime seconds."""
import argparse
import os
import socketserver
import ssl
import sys
import threading


class Handler(socketserver.StreamRequestHandler):
    def reply(self, line):
        self.wfile.write((line + "\r\n").encode("ascii"))
        self.wfile.flush()

    def handle(self):
        self.reply("220 sink ready")
        while True:
            line = self.rfile.readline()
            if not line:
                return
            command = line.decode("utf-8", "replace").strip()
            verb = command.split(" ", 1)[0].upper()
            if verb in ("EHLO", "HELO"):
                if self.server.tls and not getattr(self, "secure", False):
                    self.reply("250-sink")
                    self.reply("250 STARTTLS")
                elif self.server.deny_login:
                    self.reply("250-sink")
                    self.reply("250 AUTH PLAIN LOGIN")
                else:
                    self.reply("250 sink")
            elif verb == "STARTTLS" and self.server.tls:
                self.reply("220 go ahead")
                try:
                    self.connection = self.server.tls.wrap_socket(self.connection, server_side=True)
                except (ssl.SSLError, OSError):
                    return
                self.secure = True
                self.rfile = self.connection.makefile("rb")
                self.wfile = self.connection.makefile("wb")
            elif verb == "AUTH":
                self.reply("535 authentication failed")
            elif verb in ("MAIL", "RCPT", "DATA") and self.server.tls and not getattr(self, "secure", False):
                self.reply("530 must issue STARTTLS first")
            elif verb == "MAIL":
                self.reply("250 ok")
            elif verb == "RCPT":
                self.reply("554 no such mailbox" if self.server.refuse else "250 ok")
            elif verb == "DATA":
                self.reply("354 go on")
                self.take_data()
                self.reply("250 kept")
            elif verb == "QUIT":
                self.reply("221 bye")
                return
            else:
                self.reply("250 ok")

    def take_data(self):
        lines = []
        while True:
            line = self.rfile.readline()
            if not line or line in (b".\r\n", b".\n"):
                break
            if line.startswith(b".."):
                line = line[1:]
            lines.append(line)
        with self.server.lock:
            self.server.count += 1
            name = os.path.join(self.server.out, "%03d.eml" % self.server.count)
        with open(name + ".part", "wb") as f:
            f.write(b"".join(lines))
        os.rename(name + ".part", name)


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--refuse", action="store_true")
    parser.add_argument("--lifetime", type=float, default=240)
    parser.add_argument("--deny-login", action="store_true")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()
    server = Server(("127.0.0.1", 0), Handler)
    server.out, server.refuse, server.count, server.lock = args.out, args.refuse, 0, threading.Lock()
    server.tls, server.deny_login = None, args.deny_login
    if args.cert:
        server.tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        server.tls.load_cert_chain(args.cert, args.key)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(server.server_address[1], flush=True)
    stopper = threading.Timer(args.lifetime, lambda: os._exit(0))
    stopper.daemon = True
    stopper.start()
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    main()
