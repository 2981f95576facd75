#!/usr/bin/env python3
"""Writes the round buttons of the interface into assets/ui/, all from one shape so
they look like one family: a glossy coloured face on a darker rim, a white (or gold)
picture on it, no text.

    python3 tools/make_buttons.py [ASSETS_FOLDER]

Each picture is a 256 x 256 viewBox with a transparent background. To change a
button, change its glyph or colours below and run the script again. Standard
library only.
"""
import os
import sys

# name: (light top colour, base colour, rim colour, glyph markup in white)
# The glyph is drawn twice: once as a soft shadow in the rim colour, once in front.
WHITE = "#ffffff"
GOLD = "#ffe066"

BUTTONS = {
    "play": ("#7be37a", "#2fbf4f", "#177a33", """
    <path d="M102 78 L 182 126 L 102 174 Z" fill="{ink}" stroke="{ink}" stroke-width="18" stroke-linejoin="round"/>"""),
    "resume": ("#7be37a", "#2fbf4f", "#177a33", """
    <rect x="70" y="82" width="26" height="88" rx="10" fill="{ink}"/>
    <path d="M124 82 L 190 126 L 124 170 Z" fill="{ink}" stroke="{ink}" stroke-width="16" stroke-linejoin="round"/>"""),
    "pause": ("#ffd866", "#f5a30b", "#a86200", """
    <rect x="88" y="78" width="30" height="96" rx="11" fill="{ink}"/>
    <rect x="138" y="78" width="30" height="96" rx="11" fill="{ink}"/>"""),
    "home": ("#ff9a8a", "#f0524f", "#a32828", """
    <path d="M128 62 L 200 126 L 178 126 L 178 186 L 78 186 L 78 126 L 56 126 Z
             M112 186 L 112 146 C 112 136, 144 136, 144 146 L 144 186 Z"
          fill="{ink}" fill-rule="evenodd" stroke="{ink}" stroke-width="8" stroke-linejoin="round"/>"""),
    "replay": ("#8fd0ff", "#2b8ef0", "#17589f", """
    <path d="M153 82.7 A 50 50 0 1 1 95.9 87.7" fill="none" stroke="{ink}" stroke-width="22" stroke-linecap="round"/>
    <path d="M118 66 L 70 68 L 106 112 Z" fill="{ink}" stroke="{ink}" stroke-width="10" stroke-linejoin="round"/>"""),
    "x2": ("#c9a2ff", "#8a4ff0", "#4f22a0", """
    <path d="M62 102 L 108 150 M108 102 L 62 150" fill="none" stroke="{ink}" stroke-width="20" stroke-linecap="round"/>
    <path d="M136 100 C 138 72, 192 70, 194 100 C 196 122, 164 138, 138 170 L 198 170" fill="none"
          stroke="{ink}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>""", GOLD),
    "share": ("#7ff0d8", "#16b59a", "#0b6f5f", """
    <path d="M88 126 L 166 80 M88 126 L 166 172" fill="none" stroke="{ink}" stroke-width="14"/>
    <circle cx="86" cy="126" r="24" fill="{ink}"/>
    <circle cx="168" cy="80" r="24" fill="{ink}"/>
    <circle cx="168" cy="172" r="24" fill="{ink}"/>"""),
    "signin": ("#9cb8ff", "#4a74f0", "#263f9c", """
    <circle cx="128" cy="94" r="32" fill="{ink}"/>
    <path d="M70 184 C 70 146, 100 134, 128 134 C 156 134, 186 146, 186 184 C 186 190, 182 192, 176 192
             L 80 192 C 74 192, 70 190, 70 184 Z" fill="{ink}"/>"""),
    "signout": ("#ffc48a", "#f28c28", "#a35510", """
    <circle cx="104" cy="94" r="30" fill="{ink}"/>
    <path d="M50 184 C 50 148, 78 136, 104 136 C 130 136, 158 148, 158 184 C 158 190, 154 192, 148 192
             L 60 192 C 54 192, 50 190, 50 184 Z" fill="{ink}"/>
    <path d="M166 96 L 206 126 L 166 156" fill="none" stroke="{ink}" stroke-width="16" stroke-linecap="round"
          stroke-linejoin="round"/>
    <path d="M150 126 L 200 126" fill="none" stroke="{ink}" stroke-width="16" stroke-linecap="round"/>"""),
    "remove": ("#ff9a8a", "#f0524f", "#a32828", """
    <rect x="78" y="76" width="100" height="16" rx="8" fill="{ink}"/>
    <rect x="110" y="62" width="36" height="20" rx="6" fill="{ink}"/>
    <path d="M88 100 L 168 100 L 160 190 C 159 196, 154 198, 148 198 L 108 198 C 102 198, 97 196, 96 190 Z"
          fill="{ink}"/>"""),
    "ok": ("#7be37a", "#2fbf4f", "#177a33", """
    <path d="M80 128 L 114 162 L 180 92" fill="none" stroke="{ink}" stroke-width="28" stroke-linecap="round"
          stroke-linejoin="round"/>"""),
    "close": ("#ff9a8a", "#f0524f", "#a32828", """
    <path d="M90 88 L 166 164 M166 88 L 90 164" fill="none" stroke="{ink}" stroke-width="28" stroke-linecap="round"/>"""),
    "history": ("#ffd39a", "#f28c28", "#a3520f", """
    <rect x="72" y="120" width="26" height="58" rx="8" fill="{ink}"/>
    <rect x="115" y="84" width="26" height="94" rx="8" fill="{ink}"/>
    <rect x="158" y="102" width="26" height="76" rx="8" fill="{ink}"/>
    <path d="M64 190 L 192 190" fill="none" stroke="{ink}" stroke-width="10" stroke-linecap="round"/>"""),
    "pictures": ("#ffd39a", "#f28c28", "#a3520f", """
    <path d="M128 124 C 146 124 166 144 166 162 C 166 178 152 184 142 180 C 136 178 120 178 114 180
             C 104 184 90 178 90 162 C 90 144 110 124 128 124 Z" fill="{ink}"/>
    <ellipse cx="86" cy="118" rx="14" ry="18" transform="rotate(-25 86 118)" fill="{ink}"/>
    <ellipse cx="112" cy="88" rx="14" ry="19" transform="rotate(-8 112 88)" fill="{ink}"/>
    <ellipse cx="144" cy="88" rx="14" ry="19" transform="rotate(8 144 88)" fill="{ink}"/>
    <ellipse cx="170" cy="118" rx="14" ry="18" transform="rotate(25 170 118)" fill="{ink}"/>"""),
    "save": ("#7be37a", "#2fbf4f", "#177a33", """
    <path d="M128 66 L 128 140" fill="none" stroke="{ink}" stroke-width="24" stroke-linecap="round"/>
    <path d="M90 110 L 128 148 L 166 110" fill="none" stroke="{ink}" stroke-width="24" stroke-linecap="round"
          stroke-linejoin="round"/>
    <path d="M72 158 L 72 184 L 184 184 L 184 158" fill="none" stroke="{ink}" stroke-width="18"
          stroke-linecap="round" stroke-linejoin="round"/>"""),
    "back": ("#8fd0ff", "#2b8ef0", "#17589f", """
    <path d="M178 126 L 86 126" fill="none" stroke="{ink}" stroke-width="24" stroke-linecap="round"/>
    <path d="M118 82 L 74 126 L 118 170" fill="none" stroke="{ink}" stroke-width="24" stroke-linecap="round"
          stroke-linejoin="round"/>"""),
}

TEMPLATE = """<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256">
  <!-- The "{name}" button. Made by tools/make_buttons.py: edit it there. -->
  <defs>
    <linearGradient id="face" x1="0%" y1="0%" x2="0%" y2="100%">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="1" stop-color="{base}"/>
    </linearGradient>
    <radialGradient id="shadow" cx="50%" cy="50%" r="50%">
      <stop offset="0.8" stop-color="#000000" stop-opacity="0.25"/>
      <stop offset="1" stop-color="#000000" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <ellipse cx="128" cy="142" rx="124" ry="112" fill="url(#shadow)"/>
  <circle cx="128" cy="136" r="110" fill="{rim}"/>
  <circle cx="128" cy="124" r="110" fill="url(#face)"/>
  <circle cx="128" cy="124" r="100" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.35"/>
  <ellipse cx="128" cy="70" rx="70" ry="32" fill="#ffffff" opacity="0.28"/>
  <g opacity="0.45" transform="translate(0 6)">{shadow_glyph}
  </g>
  <g>{glyph}
  </g>
</svg>
"""


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    folder = os.path.join(assets, "ui")
    os.makedirs(folder, exist_ok=True)
    for name, spec in BUTTONS.items():
        light, base, rim, glyph = spec[:4]
        ink = spec[4] if len(spec) > 4 else WHITE
        text = TEMPLATE.format(name=name, light=light, base=base, rim=rim,
                               shadow_glyph=glyph.replace("{ink}", rim), glyph=glyph.replace("{ink}", ink))
        with open(os.path.join(folder, "button_%s.svg" % name), "w", encoding="utf-8") as handle:
            handle.write(text)
        print("wrote ui/button_%s.svg" % name)


if __name__ == "__main__":
    main()
