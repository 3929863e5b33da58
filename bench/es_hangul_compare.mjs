// The friends load beside the peer we hold ourselves to: es-hangul 2.4.0's
// getChoseong over the same 10,000 nicknames that BM_LoadFriends/10000
// loads, both in CPU time, in one run. The load (decoding the reply,
// building, sorting and indexing the rows) should take at most two thirds
// of the time es-hangul needs for the search keys alone (a ratio of 1.5 or
// more).
//
// Outside the build: nothing in `make test`, `make bench` or the kit needs
// node. To run it, from the repository root:
//
//   mkdir -p /tmp/es-hangul && (cd /tmp/es-hangul && npm install es-hangul@2.4.0)
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIT_BENCH=ON
//   cmake --build build/release -j 3 --target picker_data_bench friend_names
//   node bench/es_hangul_compare.mjs /tmp/es-hangul [build/release] [repetitions]
//
// It writes the benchmarks' nicknames (from the friend_names program) to
// es_hangul_names.json in the build folder, times getChoseong (its default
// options) over all of them, runs picker_data_bench's BM_LoadFriends/10000
// with as many repetitions, and prints the median, lowest and highest CPU
// time per 10,000 names of each and the ratio of the medians. Like the
// benchmark, whose figure is a steady loop, the key building is timed after
// a warm-up, once the JIT has compiled it; the first, cold pass is printed
// apart. The machine's load average is printed too: compare figures only
// from quiet runs, or from the same run.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { loadavg } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [esHangulDir, buildDir = 'build/release', repetitionsText = '10'] = process.argv.slice(2);
if (!esHangulDir) {
  console.error('usage: node bench/es_hangul_compare.mjs ES_HANGUL_DIR [BUILD_DIR] [REPETITIONS]');
  process.exit(2);
}
const repetitions = Math.max(1, Number.parseInt(repetitionsText, 10) || 10);

// es-hangul as installed in its scratch folder (its ES module build).
const require = createRequire(join(resolve(esHangulDir), 'package.json'));
const packageDir = join(require.resolve('es-hangul/package.json'), '..');
const version = JSON.parse(readFileSync(join(packageDir, 'package.json'), 'utf8')).version;
const { getChoseong } = await import(pathToFileURL(join(packageDir, 'dist', 'index.mjs')).href);

// The benchmarks' names, written beside the build.
const namesFile = join(buildDir, 'es_hangul_names.json');
writeFileSync(namesFile, execFileSync(join(buildDir, 'bench', 'friend_names'), ['10000']));
const names = JSON.parse(readFileSync(namesFile, 'utf8'));

const summary = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  const median =
    sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  return { median, min: sorted[0], max: sorted[sorted.length - 1] };
};
const show = (label, { median, min, max }) =>
  console.log(
    `${label.padEnd(34)} CPU ${median.toFixed(2)} ms (lowest ${min.toFixed(2)}, highest ${max.toFixed(2)})`,
  );

// One pass builds every name's key; a repetition times passes for at least
// half a second of CPU time and gives the time of one pass.
let sink = 0;
const pass = () => {
  for (const name of names) sink += getChoseong(name).length;
};
const cpuMs = () => {
  const { user, system } = process.cpuUsage();
  return (user + system) / 1000;
};
const coldStart = cpuMs();
pass();
const coldPass = cpuMs() - coldStart;
for (const start = cpuMs(); cpuMs() - start < 1000; ) pass(); // warm-up
const keyTimes = [];
for (let r = 0; r < repetitions; ++r) {
  const start = cpuMs();
  let passes = 0;
  do {
    pass();
    ++passes;
  } while (cpuMs() - start < 500);
  keyTimes.push((cpuMs() - start) / passes);
}

// The load, from the benchmark program's JSON report.
const report = JSON.parse(
  execFileSync(
    join(buildDir, 'bench', 'picker_data_bench'),
    [
      '--benchmark_filter=^BM_LoadFriends/10000$',
      `--benchmark_repetitions=${repetitions}`,
      '--benchmark_format=json',
    ],
    { maxBuffer: 1 << 24, stdio: ['ignore', 'pipe', 'inherit'] },
  ),
);
const toMs = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 };
const loadTimes = report.benchmarks
  .filter((run) => run.run_type === 'iteration')
  .map((run) => run.cpu_time * toMs[run.time_unit]);

console.log(`load average ${loadavg().map((value) => value.toFixed(2)).join(' ')}`);
console.log(`${names.length} names, ${repetitions} repetitions each (checksum ${sink % 997})`);
const keys = summary(keyTimes);
const load = summary(loadTimes);
show(`es-hangul ${version} getChoseong`, keys);
console.log(`${'  its first, cold pass'.padEnd(34)} CPU ${coldPass.toFixed(2)} ms`);
show('BM_LoadFriends/10000', load);
console.log(`ratio (es-hangul / load, medians): ${(keys.median / load.median).toFixed(2)}`);
