#!/usr/bin/env python3
"""scripts/run-sample.sh on a made-up tree: the script as it stands, with a sample of two files, an
installer that finds nothing missing, and a cmake on the PATH whose build makes a program that
writes down its arguments and the files of the data folder it was given. Each case runs the script
as a person does and says what the program was opened on and what the script told."""
import datetime
import os
import shutil
import stat
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'run-sample.sh')

CMAKE = r'''#!/bin/sh
# The build makes the program: it writes its arguments and the data folder's files into opened.txt.
if [ "$1" = "--build" ]; then
    mkdir -p "$2"
    cat > "$2/nolvari" <<'EOF'
#!/bin/sh
{ echo "args: $*"; (cd "$2" && find . -type f | sort); } > opened.txt
EOF
    chmod +x "$2/nolvari"
fi
'''


def executable(path, text):
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def start_ticks(pid):
    """The process's start in clock ticks after the boot, the 22nd field of its stat."""
    with open('/proc/%d/stat' % pid, encoding='utf-8') as f:
        return int(f.read().rsplit(')', 1)[1].split()[19])


def lock_record(pid, host=None, ticks=None):
    """The lock file a running program keeps in its data folder, as the program writes it: the
    process, the program's name, the host, the machine id, the boot id, the process's start and
    the time the lock was taken."""
    with open('/proc/sys/kernel/random/boot_id', encoding='utf-8') as f:
        boot = f.read().strip()
    machine = read('/etc/machine-id').strip() if os.path.exists('/etc/machine-id') else ''
    since = datetime.datetime.now(datetime.timezone.utc).strftime('%Y-%m-%dT%H:%M:%SZ')
    return '\n'.join([str(pid), 'nolvari', host or os.uname().nodename, machine, boot,
                      str(start_ticks(pid) if ticks is None else ticks), since]) + '\n'


class RunSampleTest(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.tree, 'scripts'))
        shutil.copy(SCRIPT, os.path.join(self.tree, 'scripts', 'run-sample.sh'))
        executable(os.path.join(self.tree, 'scripts', 'install-packages.sh'), '#!/bin/sh\nexit 0\n')
        write(os.path.join(self.tree, 'sample', 'Nolvari', 'set', 'info.ini'), 'sample\n')
        write(os.path.join(self.tree, 'sample', 'Nolvari', 'H7', 'H7_00010001_1234_0.sxd'), 'chart\n')
        self.bin = os.path.join(self.tree, 'bin')
        os.makedirs(self.bin)
        executable(os.path.join(self.bin, 'cmake'), CMAKE)
        self.copy = os.path.join(self.tree, 'build', 'sample', 'Nolvari')

    def tearDown(self):
        shutil.rmtree(self.tree)

    def run_script(self, *args):
        env = dict(os.environ, PATH=self.bin + os.pathsep + os.environ['PATH'], DISPLAY=':99')
        return subprocess.run(['sh', os.path.join('scripts', 'run-sample.sh'), *args], cwd=self.tree, env=env,
                              capture_output=True, text=True)

    def run_sample(self, *args):
        run = self.run_script(*args)
        self.assertEqual(run.returncode, 0, run.stderr)
        with open(os.path.join(self.tree, 'opened.txt'), encoding='utf-8') as f:
            return run.stdout, f.read().splitlines()

    def test_the_first_run_copies_the_sample_and_says_where(self):
        # What a copy stopped midway left is not taken for the copy.
        write(os.path.join(self.tree, 'build', 'sample', '.Nolvari.new', 'set', 'info.ini'), 'half\n')
        told, opened = self.run_sample('--extra')
        self.assertEqual(opened, ['args: --data-root build/sample/Nolvari --extra',
                                  './H7/H7_00010001_1234_0.sxd', './set/info.ini'])
        self.assertEqual(os.listdir(os.path.join(self.tree, 'build', 'sample')), ['Nolvari'])
        self.assertIn('a new copy of the sample: ' + self.copy, told)
        self.assertIn(os.path.join(self.copy, 'print'), told)
        self.assertIn('--fresh', told)

    def test_what_a_person_entered_and_printed_is_kept_for_the_next_run(self):
        self.run_sample()
        write(os.path.join(self.copy, 'H7', 'H7_00010001_9999_0.sxd'), 'entered\n')
        write(os.path.join(self.copy, 'print', 'カルテ-1.pdf'), 'printed\n')
        with open(os.path.join(self.copy, 'set', 'info.ini'), 'w', encoding='utf-8') as f:
            f.write('changed\n')
        told, opened = self.run_sample()
        self.assertEqual(opened[1:], ['./H7/H7_00010001_1234_0.sxd', './H7/H7_00010001_9999_0.sxd',
                                      './print/カルテ-1.pdf', './set/info.ini'])
        with open(os.path.join(self.copy, 'set', 'info.ini'), encoding='utf-8') as f:
            self.assertEqual(f.read(), 'changed\n')
        self.assertIn('kept from the last run: ' + self.copy, told)

    def test_fresh_starts_again_from_the_sample(self):
        self.run_sample()
        write(os.path.join(self.copy, 'print', 'カルテ-1.pdf'), 'printed\n')
        os.remove(os.path.join(self.copy, 'set', 'info.ini'))
        told, opened = self.run_sample('--fresh', '--extra')
        self.assertEqual(opened, ['args: --data-root build/sample/Nolvari --extra',
                                  './H7/H7_00010001_1234_0.sxd', './set/info.ini'])
        self.assertIn('removed', told)
        self.assertEqual(os.listdir(os.path.join(self.tree, 'build', 'sample')), ['Nolvari'])

    def test_fresh_refuses_while_a_program_works_on_the_copy(self):
        self.run_sample()
        entered = os.path.join(self.copy, 'H7', 'H7_00010001_9999_0.sxd')
        write(entered, 'entered\n')
        lock = os.path.join(self.copy, '.nolvari.lock')
        program = subprocess.Popen(['sleep', '60'])
        try:
            # A program of this machine that runs, and one of another machine, whose end cannot
            # be told from here.
            for record, holder in [(lock_record(program.pid), 'process %d' % program.pid),
                                   (lock_record(program.pid, host='other-pc'), 'other-pc')]:
                with self.subTest(holder=holder):
                    write(lock, record)
                    if os.path.exists(os.path.join(self.tree, 'opened.txt')):
                        os.remove(os.path.join(self.tree, 'opened.txt'))
                    run = self.run_script('--fresh')
                    self.assertNotEqual(run.returncode, 0)
                    self.assertIn(holder, run.stderr)
                    self.assertIn(self.copy, run.stderr)
                    self.assertEqual(read(entered), 'entered\n')
                    self.assertEqual(read(lock), record)
                    self.assertFalse(os.path.exists(os.path.join(self.tree, 'opened.txt')))
            # The same process number given to another process since the lock was taken.
            write(lock, lock_record(program.pid, ticks=start_ticks(program.pid) + 1))
            told, opened = self.run_sample('--fresh')
            self.assertIn('removed', told)
            self.assertFalse(os.path.exists(entered))
        finally:
            program.kill()
            program.wait()

    def test_fresh_takes_the_copy_that_a_killed_program_left(self):
        self.run_sample()
        program = subprocess.Popen(['sleep', '60'])
        record = lock_record(program.pid)
        program.kill()
        program.wait()
        write(os.path.join(self.copy, '.nolvari.lock'), record)
        write(os.path.join(self.copy, 'H7', 'H7_00010001_9999_0.sxd'), 'entered\n')
        told, opened = self.run_sample('--fresh')
        self.assertIn('removed', told)
        self.assertEqual(opened[1:], ['./H7/H7_00010001_1234_0.sxd', './set/info.ini'])


if __name__ == '__main__':
    unittest.main()
