#!/usr/bin/env python3
"""Reads .eml files with Python's own mail parser and prints one JSON object per file: subject,
body text and each attachment's file name, size and first bytes as text."""
import email
import email.policy
import json
import sys

out = []
for path in sys.argv[1:]:
    with open(path, "rb") as f:
        message = email.message_from_binary_file(f, policy=email.policy.default)
    body = message.get_body(preferencelist=("plain",))
    attachments = []
    for part in message.iter_attachments():
        data = part.get_payload(decode=True) or b""
        attachments.append({"name": part.get_filename(), "size": len(data),
                            "text": data.decode("utf-8", "replace")})
    out.append({"subject": str(message["subject"]), "to": str(message["to"]),
                "body": body.get_content() if body is not None else "", "attachments": attachments})
print(json.dumps(out))
