"""Collects every generated file, then writes it, checks it or lays out sheets."""
import os


class Registry:
    def __init__(self, keep_pictures=True):
        self.files = {}      # content path -> bytes
        self.groups = {}     # group -> list of (label, Canvas), kept for contact sheets
        self.keep_pictures = keep_pictures

    def add(self, path, canvas, group, show=True, label=None):
        if path in self.files:
            raise ValueError("generated twice: " + path)
        self.files[path] = canvas.png()
        if show and self.keep_pictures:
            self.groups.setdefault(group, []).append((label or os.path.basename(path)[:-4], canvas))

    def add_text(self, path, text):
        if path in self.files:
            raise ValueError("generated twice: " + path)
        self.files[path] = text.encode("utf-8")

    def merge(self, other):
        for path, data in other.files.items():
            if path in self.files:
                raise ValueError("generated twice: " + path)
            self.files[path] = data
        for group, items in other.groups.items():
            self.groups.setdefault(group, []).extend(items)

    def write(self, root):
        changed = 0
        for path, data in sorted(self.files.items()):
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            old = None
            if os.path.exists(full):
                with open(full, "rb") as f:
                    old = f.read()
            if old != data:
                with open(full, "wb") as f:
                    f.write(data)
                changed += 1
        return changed

    def differences(self, root):
        """Content paths whose committed file is missing or differs from what the recipes make."""
        out = []
        for path, data in sorted(self.files.items()):
            full = os.path.join(root, path)
            try:
                with open(full, "rb") as f:
                    if f.read() != data:
                        out.append(path + ": differs")
            except OSError:
                out.append(path + ": missing")
        return out
