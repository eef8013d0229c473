#!/usr/bin/env python3
"""Drafts an end-to-end case file from a real run, for review by hand.

usage: mkcase.py OUT.case 'comment' 'args' [files to capture...] < source
The source (stdin) becomes prog.bas unless args name another .bas file.
KV_PROGRAM names the program to run (default: the build's korvelq54); a
program other than korvelq54 is named in the case's program: line.
Captured files: NAME (exact), NAME:hexprefix=N, NAME:size, NAME:absent.
The drafted expectations are what the program does now: check every byte
against the specification before committing the case.
"""
import os, subprocess, sys, tempfile

def main():
    out, comment, args = sys.argv[1], sys.argv[2], sys.argv[3]
    captures = sys.argv[4:]
    program = os.environ.get('KV_PROGRAM', os.path.join(os.path.dirname(__file__), '../../build/programs/korvelq54'))
    source = sys.stdin.buffer.read()
    names = [a for a in args.split() if a.endswith('.bas')] or ['prog.bas']
    with tempfile.TemporaryDirectory() as d:
        with open(os.path.join(d, names[0]), 'wb') as f:
            f.write(source)
        r = subprocess.run([os.path.abspath(program)] + args.split(), cwd=d, capture_output=True)
        lines = [f'# {comment}']
        if os.path.basename(program) != 'korvelq54':
            lines.append(f'program: {os.path.basename(program)}')
        lines += [f'args: {args}', f'status: {r.returncode}']
        body = []
        def section(name, data, mods=''):
            text = data.decode('latin-1')
            noeol = not text.endswith('\n') and text != ''
            m = (' ' + mods if mods else '') + (' noeol' if noeol else '')
            body.append(f'=== {name}{m}\n{text}' + ('\n' if noeol else ''))
        section(names[0], source)
        section('stdout', r.stdout)
        section('stderr', r.stderr)
        for c in captures:
            name, _, mode = c.partition(':')
            p = os.path.join(d, name)
            if mode == 'absent':
                body.append(f'=== {name} absent\n')
            elif mode == 'size':
                body.append(f'=== {name} size={os.path.getsize(p)}\n')
            elif mode.startswith('hexprefix'):
                n = int(mode.split('=')[1])
                data = open(p, 'rb').read()[:n]
                body.append(f'=== {name} hexprefix size={os.path.getsize(p)}\n' + ' '.join(f'{b:02x}' for b in data) + '\n')
            else:
                section(name, open(p, 'rb').read())
        with open(out, 'w', encoding='latin-1') as f:
            f.write('\n'.join(lines) + '\n' + ''.join(body))

main()
