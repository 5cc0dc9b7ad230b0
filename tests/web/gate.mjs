// The network between a browser and the served site, as a test wants it: a proxy on the loopback
// that sends the page only up to a text in it, and the rest once the test lets it through, or
// changed on its way. It works with any engine's driver, where puppeteer's request interception
// needs Chromium's or Firefox's.
import http from "node:http";

/// A proxy in front of siteUrl. Without `at`, every file goes through as it is. With `at`, the
/// page (the site's folder or index.html) goes out up to the end of the text `at` in it; the rest
/// follows on release() (`rest: "held"`), or at once as the function `rest` changes its text.
/// sent() resolves once the page's first part has gone out.
export async function gate(siteUrl, { at, rest = "held" } = {}) {
  const site = new URL(siteUrl);
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  let sent;
  let unsent;
  const firstPartSent = new Promise((resolve, reject) => { sent = resolve; unsent = reject; });
  const server = http.createServer((request, response) => {
    const file = new URL(request.url, site).pathname.slice(1);
    const split = at !== undefined && (file === "" || file === "index.html");
    // The page uncompressed, to be cut at a text.
    const headers = { ...request.headers, host: site.host,
                      ...(split && { "accept-encoding": "identity" }) };
    const upstream = http.request(new URL(request.url, site), { method: request.method, headers }, (answer) => {
      if (!split || answer.statusCode !== 200) {
        response.writeHead(answer.statusCode, answer.headers);
        answer.pipe(response);
        return;
      }
      const chunks = [];
      answer.on("data", (chunk) => chunks.push(chunk));
      answer.on("end", async () => {
        const page = Buffer.concat(chunks);
        const end = page.indexOf(at);
        if (end < 0) {
          unsent(new Error(`gate: the page has no «${at}»`));
          response.destroy();
          return;
        }
        const { "content-length": _, ...unsized } = answer.headers;
        response.writeHead(200, unsized);
        response.write(page.subarray(0, end + Buffer.byteLength(at)), sent);
        const after = page.subarray(end + Buffer.byteLength(at));
        if (rest === "held") await released;
        response.end(rest === "held" ? after : rest(after.toString()));
      });
    });
    upstream.on("error", () => request.socket.destroy());
    request.pipe(upstream);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    sent: () => firstPartSent,
    release,
    stop: () => new Promise((resolve) => {
      release();
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}
