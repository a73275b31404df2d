"""Headless Chromium driven through its DevTools protocol.

The browser speaks the protocol over a pair of pipes (--remote-debugging-pipe:
it reads commands from descriptor 3 and writes answers and events to
descriptor 4, each message JSON ended by a NUL byte), so no network port and
no module beyond the standard library is needed. One browser serves many
pages: a tab is opened once, and each page is loaded into it after the
window size and colour scheme are set. Keys can be typed into the page, for
the checks of its scripts.
"""

import base64
import json
import os
import select
import subprocess
import tempfile
import time

import browser_check


class DevToolsError(Exception):
    pass


class Browser:
    def __init__(self, work, timeout=60):
        self.timeout = timeout
        self.profile = tempfile.mkdtemp(prefix="profile-", dir=work)
        command = [c for c in browser_check.chromium_command(self.profile) if not c.startswith("--window-size=")]
        command += ["--remote-debugging-pipe", "--window-size=1280,800", "about:blank"]
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()

        def descriptors():
            # The browser's ends become its descriptors 3 and 4, whatever
            # numbers the pipes were given here.
            high_read = os.dup(to_browser_read)
            high_write = os.dup(from_browser_write)
            os.dup2(high_read, 3)
            os.dup2(high_write, 4)

        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, preexec_fn=descriptors, close_fds=False)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._buffer = b""
        self._next_id = 0
        self._events = []
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.call("Page.enable", session=True)

    def version(self):
        return self.call("Browser.getVersion").get("product", "Chromium")

    def close(self):
        try:
            self.call("Browser.close")
        except (DevToolsError, OSError):
            pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise DevToolsError(f"chromium did not answer within {self.timeout} s")
            ready, _, _ = select.select([self._from_browser], [], [], left)
            if ready:
                chunk = os.read(self._from_browser, 1 << 20)
                if not chunk:
                    raise DevToolsError("chromium closed its pipe:\n"
                                        + self.process.stderr.read().decode("utf-8", "replace")[-2000:])
                self._buffer += chunk
        message, _, self._buffer = self._buffer.partition(b"\0")
        return json.loads(message)

    def call(self, method, params=None, session=False):
        """The result of one command (on the tab when session is true)."""
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = self.session
        data = json.dumps(message).encode("utf-8") + b"\0"
        while data:
            data = data[os.write(self._to_browser, data):]
        deadline = time.monotonic() + self.timeout
        while True:
            answer = self._read_message(deadline)
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise DevToolsError(f"{method}: {answer['error'].get('message')}")
                return answer.get("result", {})
            if "method" in answer:
                self._events.append(answer)

    def wait_for_event(self, method):
        deadline = time.monotonic() + self.timeout
        while True:
            for i, event in enumerate(self._events):
                if event["method"] == method and event.get("sessionId") == self.session:
                    del self._events[i]
                    return event
            event = self._read_message(deadline)
            if "method" in event:
                self._events.append(event)

    def load(self, url, window, scheme, mobile):
        """Loads url into the tab at the window's size in the colour scheme."""
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": window[0], "height": window[1], "deviceScaleFactor": 1, "mobile": mobile}, session=True)
        self.call("Emulation.setEmulatedMedia",
                  {"features": [{"name": "prefers-color-scheme", "value": scheme}]}, session=True)
        self._events.clear()
        result = self.call("Page.navigate", {"url": url}, session=True)
        if result.get("errorText"):
            raise DevToolsError(f"{url}: {result['errorText']}")
        self.wait_for_event("Page.loadEventFired")

    def evaluate(self, expression, await_promise=False):
        """The value of a script expression in the tab's page."""
        result = self.call("Runtime.evaluate", {"expression": expression, "awaitPromise": await_promise,
                                                "returnByValue": True}, session=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise DevToolsError("script failed: " + details.get("exception", {}).get("description", details.get("text", "")))
        return result["result"].get("value")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", {"format": "png"}, session=True)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def navigate(self, url):
        """Loads url into the tab as it is (window and scheme unchanged)."""
        self._events = [e for e in self._events if e.get("method") != "Page.loadEventFired"]
        result = self.call("Page.navigate", {"url": url}, session=True)
        if result.get("errorText"):
            raise DevToolsError(f"{url}: {result['errorText']}")
        self.wait_for_event("Page.loadEventFired")

    def wait_for(self, expression, timeout=10):
        """Polls until the expression is true; its last value."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except DevToolsError:
                value = None
            if value or time.monotonic() > deadline:
                return value
            time.sleep(0.05)

    def press(self, key, code, key_code, text=None):
        """One key pressed and released (text for a key that types, as Enter's "\\r")."""
        down = {"type": "keyDown", "key": key, "code": code, "windowsVirtualKeyCode": key_code,
                "nativeVirtualKeyCode": key_code}
        if text is not None:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", down, session=True)
        self.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                             "windowsVirtualKeyCode": key_code, "nativeVirtualKeyCode": key_code},
                  session=True)

    def type_text(self, text):
        for ch in text:
            self.call("Input.dispatchKeyEvent", {"type": "keyDown", "key": ch, "text": ch}, session=True)
            self.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": ch}, session=True)
