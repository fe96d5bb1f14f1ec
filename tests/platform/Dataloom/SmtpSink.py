#!/usr/bin/env python3
"""A local SMTP server for the e-mail tests.

Listens on 127.0.0.1 at a port the system picks and prints that port on the
first line. Every mail it accepts is written, as read by Python's own mail
parser, to <folder>/<n>.json (n counts from 1); the file is complete before
the server answers the DATA command. It accepts the login "mailer" with the
password "s3cret-Pa55" and refuses every recipient whose address starts with
"refused@".

An optional second argument secures it with the certificate and key that
follow it: "starttls" offers STARTTLS (and refuses a login before it),
"tls" speaks TLS from the first byte. "stall" accepts connections and never
answers, for time-outs.
"""

import asyncio
import base64
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

LOGIN = b"mailer"
PASSWORD = b"s3cret-Pa55"


class Sink:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith("refused@"):
            return "550 5.1.1 Mailbox refused"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        text = message.get_body(preferencelist=("plain",))
        summary = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "authenticated": bool(session.authenticated),
            "header_names": list(message.keys()),
            "headers": {name: str(value) for name, value in message.items()},
            "body": text.get_content() if text is not None else None,
            "body_encoding": text["Content-Transfer-Encoding"] if text is not None else None,
            "attachments": [
                {"filename": part.get_filename(), "content": base64.b64encode(part.get_content()).decode()}
                for part in message.iter_attachments()
            ],
        }
        self.count += 1
        path = os.path.join(self.folder, "%d.json" % self.count)
        with open(path + ".part", "w", encoding="utf-8") as file:
            json.dump(summary, file, ensure_ascii=False)
        os.replace(path + ".part", path)
        return "250 OK"


def authenticate(server, session, envelope, mechanism, auth_data):
    accepted = isinstance(auth_data, LoginPassword) and auth_data.login == LOGIN and auth_data.password == PASSWORD
    # Not "handled": the server then answers a refusal with 535 itself.
    return AuthResult(success=accepted, handled=False)


class Stall(asyncio.Protocol):
    def connection_made(self, transport):
        self.transport = transport


def tls_context(certificate, key):
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(certificate, key)
    return context


async def serve(folder, mode, certificate, key):
    sink = Sink(folder)
    loop = asyncio.get_running_loop()
    context = tls_context(certificate, key) if mode in ("starttls", "tls") else None

    def protocol():
        if mode == "stall":
            return Stall()
        if mode == "starttls":
            return SMTP(sink, hostname="sink.test", authenticator=authenticate, tls_context=context,
                        require_starttls=True, auth_require_tls=True)
        return SMTP(sink, hostname="sink.test", authenticator=authenticate, auth_require_tls=False)

    server = await loop.create_server(protocol, host="127.0.0.1", port=0,
                                      ssl=context if mode == "tls" else None)
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


if __name__ == "__main__":
    arguments = sys.argv[1:] + [None] * 3
    asyncio.run(serve(arguments[0], arguments[1] or "plain", arguments[2], arguments[3]))
