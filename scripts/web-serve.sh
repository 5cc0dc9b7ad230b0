#!/usr/bin/env bash
# Serves the web edition (build/web/site, or SITE) on 127.0.0.1:PORT with Debian's nginx and the
# configuration the build writes beside the site (build/web/nginx/, from web/nginx/), as it is
# deployed, in the foreground; Ctrl+C (or SIGTERM) stops it and leaves no process behind.
# Usage: web-serve.sh PORT [SITE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:?usage: web-serve.sh PORT [SITE]}
site=$(realpath "${2:-$root/build/web/site}")
[[ -f $site/index.html ]] || { echo "web-serve.sh: no site in $site (bash scripts/web.sh builds it)" >&2; exit 1; }
server=$root/build/web/nginx
[[ -f $server/torvelin.conf ]] || { echo "web-serve.sh: no configuration in $server (bash scripts/web.sh writes it)" >&2; exit 1; }
bash "$root/scripts/install-deps.sh" serve

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$server"/*.conf "$work/"
cat >"$work/nginx.conf" <<CONF
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
daemon off;
master_process off;
worker_processes 1;
pid $work/nginx.pid;
error_log stderr warn;
events { worker_connections 64; }
http {
    access_log off;
    client_body_temp_path $work/body;
    proxy_temp_path $work/proxy;
    fastcgi_temp_path $work/fastcgi;
    uwsgi_temp_path $work/uwsgi;
    scgi_temp_path $work/scgi;
    server {
        listen 127.0.0.1:$port;
        server_name localhost;
        root $site;
        include $work/torvelin.conf;
    }
}
CONF
echo "web-serve.sh: serving $site at http://127.0.0.1:$port/ (Ctrl+C stops it)"
# nginx in the foreground and in this process's place once the trap is no longer needed: the
# folder goes when it ends, through a subshell that waits for it.
/usr/sbin/nginx -p "$work" -c "$work/nginx.conf" -e stderr &
nginx=$!
trap 'kill "$nginx" 2>/dev/null; wait "$nginx" 2>/dev/null; rm -rf "$work"' EXIT INT TERM
wait "$nginx"
