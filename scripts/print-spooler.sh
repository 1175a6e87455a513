#!/usr/bin/env bash
# Starts the CUPS print spooler with a PDF queue "PDF" as the default printer.
# Printed jobs land as PDF files in /var/spool/cups-pdf-test.
set -euo pipefail
out=/var/spool/cups-pdf-test
mkdir -p /run/cups "$out"
sed -i "s|^#\?Out .*|Out $out|" /etc/cups/cups-pdf.conf
if ! lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
  /usr/sbin/cupsd
  for _ in $(seq 50); do
    lpstat -r 2>/dev/null | grep -q "scheduler is running" && break
    sleep 0.1
  done
fi
lpstat -r | grep -q "scheduler is running" || { echo "print spooler did not start" >&2; exit 1; }
lpadmin -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
lpadmin -d PDF
cupsenable PDF
cupsaccept PDF
