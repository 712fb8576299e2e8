// The rules of the game written again from the player's side, in rows and columns, for the
// browser test to predict the page with: a tile beside the empty cell slides into it when its
// arrows point that way, and its arrows turn; anything else beeps. A solved board closes its top
// two rows, which then take no clicks at all, until the next mix.
export const HORIZONTAL = 'left and right';
export const VERTICAL = 'up and down';

// The way a tile must travel to reach the empty cell from each arrow key: the key names the
// way the tile moves, so Left takes the tile to the right of the empty cell.
const KEY_FROM = {ArrowLeft: [0, 1], ArrowRight: [0, -1], ArrowUp: [1, 0], ArrowDown: [-1, 0]};

export class Model {
  // grid[row][column] is {tile, axis} or null for the empty cell.
  constructor(grid, closed = false) {
    this.grid = grid.map(row => row.map(cell => (cell ? {...cell} : null)));
    this.closed = closed;
  }

  empty() {
    for (let r = 0; r < 3; ++r)
      for (let c = 0; c < 3; ++c)
        if (!this.grid[r][c]) return [r, c];
    throw new Error('no empty cell');
  }

  solved() {
    for (let i = 0; i < 8; ++i) {
      const cell = this.grid[Math.floor(i / 3)][i % 3];
      if (!cell || cell.tile !== i + 1) return false;
    }
    return true;
  }

  // A click on (row, column): 'none' (a closed cell takes no click), 'beep' or 'move'.
  click(r, c) {
    if (this.closed && r < 2) return 'none';
    const [er, ec] = this.empty();
    const tile = this.grid[r][c];
    const sideways = r === er && Math.abs(c - ec) === 1;
    const upDown = c === ec && Math.abs(r - er) === 1;
    let result = 'beep';
    if (tile && ((sideways && tile.axis === HORIZONTAL) || (upDown && tile.axis === VERTICAL))) {
      this.grid[er][ec] = {tile: tile.tile, axis: tile.axis === HORIZONTAL ? VERTICAL : HORIZONTAL};
      this.grid[r][c] = null;
      result = 'move';
    }
    if (this.solved()) this.closed = true;
    return result;
  }

  // An arrow key: a click on the tile it names, or a beep where the empty cell is at the edge.
  key(name) {
    const [er, ec] = this.empty();
    const [dr, dc] = KEY_FROM[name];
    const r = er + dr, c = ec + dc;
    if (r < 0 || r > 2 || c < 0 || c > 2) return 'beep';
    return this.click(r, c);
  }

  // The cells beside the empty one whose click would move their tile, as [row, column].
  movers() {
    const [er, ec] = this.empty();
    return [[0, 1], [0, -1], [1, 0], [-1, 0]].map(([dr, dc]) => [er + dr, ec + dc])
      .filter(([r, c]) => r >= 0 && r < 3 && c >= 0 && c < 3 &&
                          new Model(this.grid, this.closed).click(r, c) === 'move');
  }

  layout() {
    return this.grid.map(row => row.map(cell => (cell ? cell.tile : '.')).join(' ')).join(' / ');
  }
}

// The shortest list of [row, column] clicks that solves `model`, by breadth-first search over
// layouts; null if the solved layout cannot be reached.
export function solve(model) {
  const key = m => m.grid.flat().map(cell => (cell ? cell.tile + cell.axis[0] : '.')).join('');
  const start = new Model(model.grid);
  const from = new Map([[key(start), null]]);
  let frontier = [start];
  while (frontier.length > 0) {
    const next = [];
    for (const m of frontier) {
      if (m.solved()) {
        const path = [];
        for (let k = key(m); from.get(k); k = from.get(k).parent) path.unshift(from.get(k).click);
        return path;
      }
      const [er, ec] = m.empty();
      for (const [dr, dc] of [[0, 1], [0, -1], [1, 0], [-1, 0]]) {
        const r = er + dr, c = ec + dc;
        if (r < 0 || r > 2 || c < 0 || c > 2) continue;
        const child = new Model(m.grid);
        if (child.click(r, c) !== 'move') continue;
        const k = key(child);
        if (!from.has(k)) {
          from.set(k, {parent: key(m), click: [r, c]});
          next.push(child);
        }
      }
    }
    frontier = next;
  }
  return null;
}

// The fewest moves home of every layout the moves connect to the solved board, by layout(): one
// breadth-first search from the solved board over the moves taken backwards, each backward step
// checked by playing it forwards with the rules above.
export function distancesHome() {
  const home = new Model([[1, 2, 3], [4, 5, 6], [7, 8, null]].map((row, r) => row.map(
      (tile, c) => tile && {tile, axis: (r + c) % 2 ? VERTICAL : HORIZONTAL})));
  const distances = new Map([[home.layout(), 0]]);
  let frontier = [home];
  for (let d = 1; frontier.length > 0; ++d) {
    const next = [];
    for (const after of frontier) {
      const [er, ec] = after.empty();
      for (const [dr, dc] of [[0, 1], [0, -1], [1, 0], [-1, 0]]) {
        const r = er + dr, c = ec + dc;
        if (r < 0 || r > 2 || c < 0 || c > 2) continue;
        // The tile now at (r, c) came from the empty cell, its arrows turned on the way.
        const before = new Model(after.grid);
        const tile = before.grid[r][c];
        before.grid[er][ec] = {tile: tile.tile, axis: tile.axis === HORIZONTAL ? VERTICAL : HORIZONTAL};
        before.grid[r][c] = null;
        const layout = before.layout();
        if (distances.has(layout)) continue;
        const played = new Model(before.grid);
        if (played.click(er, ec) !== 'move' || played.layout() !== after.layout()) continue;
        distances.set(layout, d);
        next.push(before);
      }
    }
    frontier = next;
  }
  return distances;
}
