// The network between a browser and the served site, as a test wants it: a proxy on the loopback
// that refuses some files and holds one back until the test lets it through. It works with any
// engine's driver, where puppeteer's request interception needs Chromium's or Firefox's.
import http from "node:http";

/// A proxy in front of siteUrl: `refused` files (paths without the leading slash) end their
/// connection unanswered, `held` waits until release(). asked(file) resolves once a file is asked
/// for; refusedFiles lists those refused, in order.
export async function gate(siteUrl, { refused = [], held } = {}) {
  const site = new URL(siteUrl);
  const refusedFiles = [];
  const askedFor = new Map();
  const asked = (file) => {
    if (!askedFor.has(file)) {
      let resolve;
      askedFor.set(file, { promise: new Promise((r) => { resolve = r; }), resolve });
    }
    return askedFor.get(file);
  };
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  const server = http.createServer(async (request, response) => {
    const file = new URL(request.url, site).pathname.slice(1);
    asked(file).resolve();
    if (refused.includes(file)) {
      refusedFiles.push(file);
      request.socket.destroy();
      return;
    }
    if (file === held) await released;
    const upstream = http.request(new URL(request.url, site), { method: request.method,
                                                                headers: { ...request.headers, host: site.host } },
                                  (answer) => {
                                    response.writeHead(answer.statusCode, answer.headers);
                                    answer.pipe(response);
                                  });
    upstream.on("error", () => request.socket.destroy());
    request.pipe(upstream);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    asked: (file) => asked(file).promise,
    release,
    refusedFiles,
    stop: () => new Promise((resolve) => {
      release();
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}
