// Served over http(s), the page is also an app a phone can install: its manifest, and a worker
// that keeps it for play offline. From disk there are neither, and the page asks for nothing.
if (location.protocol === 'http:' || location.protocol === 'https:') {
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.appendChild(manifest);
  // Not before the board stands. A browser or host that refuses the worker still has the page.
  if ('serviceWorker' in navigator) {
    addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    });
  }
}
