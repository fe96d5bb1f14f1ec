#!/usr/bin/env python3
"""A local SMTP server for the e-mail tests.

Listens on 127.0.0.1 at a port the system picks and prints that port on the
first line. Every mail it accepts is written, as read by Python's own mail
parser, to <folder>/<n>.json (n counts from 1); the file is complete before
the server answers the DATA command. It accepts the login "mailer" with the
password "s3cret-Pa55" and refuses every recipient whose address starts with
"refused@".
"""

import asyncio
import base64
import email
import email.policy
import json
import os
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


async def serve(folder):
    sink = Sink(folder)
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(sink, hostname="sink.test", authenticator=authenticate, auth_require_tls=False),
        host="127.0.0.1",
        port=0,
    )
    print(server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(serve(sys.argv[1]))
