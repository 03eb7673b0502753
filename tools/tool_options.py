# SPDX-License-Identifier: MIT
"""Option values the Python tools share, read strictly: a bad one is an error naming its option."""

import argparse


# argparse names the option in front of these messages.
def bounded_int(low, high):
    def parse(text):
        try:
            value = int(text, 10)
        except ValueError:
            raise argparse.ArgumentTypeError(f"not a whole number: {text!r}")
        if not low <= value <= high:
            raise argparse.ArgumentTypeError(f"{value} is not between {low} and {high}")
        return value

    return parse
