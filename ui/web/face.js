// The browser face of Tovrin: the few DOM, canvas and Web Audio calls the C++ windows make, and
// the events it hands back to them. It knows nothing of the game.
mergeInto(LibraryManager.library, {
  $face__postset: 'face.start();',
  $face: {
    elements: [null],
    audio: null,
    pending: null, // canvas -> the picture it is to show, a Map made at start
    frame: 0,
    element: function (handle) {
      return handle === 0 ? document.body : face.elements[handle];
    },
    // The first press or key is the user gesture a browser asks for before it plays a sound.
    audioContext: function () {
      if (face.audio === null) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) {
          return null;
        }
        face.audio = new Context();
      }
      if (face.audio.state === 'suspended') {
        face.audio.resume();
      }
      return face.audio;
    },
    keyCode: function (event) {
      switch (event.key) {
        case 'ArrowLeft': return 1;
        case 'ArrowRight': return 2;
        case 'ArrowUp': return 3;
        case 'ArrowDown': return 4;
        case 'Escape': return 5;
        case 'Enter': return 6;
        case 'F10': return 8;
        case ' ': return 9;
        case 'Tab': return 10;
        default:
          return face.letter(event) || face.place(event) ? 7 : 0;
      }
    },
    // The letter the key types, lower case, as a code point: "с" on a Russian layout; 0 for
    // none.
    letter: function (event) {
      const key = event.key.toLowerCase();
      return /^\p{L}$/u.test(key) ? key.codePointAt(0) : 0;
    },
    // The key's place as the Latin letter a US layout puts there, 0 for none: Ctrl+Z on a
    // Russian layout types "я", and Alt+M types "µ" on some layouts.
    place: function (event) {
      return /^Key[A-Z]$/.test(event.code) ? event.code.toLowerCase().charCodeAt(3) : 0;
    },
    sendKey: function (event) {
      if (event.isComposing || /^(Shift|Control|Alt|AltGraph|Meta|OS)$/.test(event.key)) {
        return false;
      }
      const key = face.keyCode(event);
      const letter = key === 7 ? face.letter(event) : 0;
      const place = key === 7 ? face.place(event) : 0;
      return _tovrin_key(key, letter, place, event.altKey, event.ctrlKey, event.shiftKey,
                         event.metaKey) !== 0;
    },
    drawPending: function () {
      face.frame = 0;
      const ratio = window.devicePixelRatio || 1;
      const jobs = [];
      face.pending.forEach(function (picture, canvas) {
        if (canvas.isConnected) {
          jobs.push({canvas: canvas, picture: picture,
                     box: canvas.parentElement.getBoundingClientRect()});
        }
      });
      face.pending.clear();
      jobs.forEach(function (job) { face.paint(job.canvas, job.box, job.picture, ratio); });
    },
    // The canvas covers the device pixels nearest to the edges of its cell, `box`, moved onto
    // whole device pixels where the cell's place falls between them; each picture pixel becomes
    // an equal square block of them, written directly, so nothing is smoothed or blended.
    // Its size is given in device pixels and scaled down by a transform: layout rounds CSS
    // sizes to its own fractions of a pixel, which at a ratio such as 2.625 are not whole
    // device pixels, while a transform lands exactly.
    paint: function (canvas, box, picture, ratio) {
      const left = Math.round(box.left * ratio), right = Math.round(box.right * ratio);
      const top = Math.round(box.top * ratio), bottom = Math.round(box.bottom * ratio);
      const deviceWidth = right - left;
      const deviceHeight = bottom - top;
      // Setting a canvas's size clears and reallocates it even when the size is the same.
      if (canvas.width !== deviceWidth || canvas.height !== deviceHeight) {
        canvas.width = deviceWidth;
        canvas.height = deviceHeight;
        canvas.style.width = deviceWidth + 'px';
        canvas.style.height = deviceHeight + 'px';
      }
      const transform = 'translate(' + (left / ratio - box.left) + 'px, ' +
          (top / ratio - box.top) + 'px) scale(' + 1 / ratio + ')';
      if (canvas.style.transform !== transform) {
        canvas.style.transform = transform;
      }
      const block = Math.max(1, Math.min(Math.floor(deviceWidth / picture.width),
                                         Math.floor(deviceHeight / picture.height)));
      const marginLeft = (deviceWidth - picture.width * block) >> 1;
      const marginTop = (deviceHeight - picture.height * block) >> 1;
      const image = new ImageData(deviceWidth, deviceHeight);
      const out = new Uint32Array(image.data.buffer);
      out.fill(face.rgba(picture.pixels[0]));
      // Each picture row is drawn once as a row of device pixels, then copied down its block.
      for (let y = 0; y < picture.height; ++y) {
        const first = (marginTop + y * block) * deviceWidth;
        for (let x = 0; x < picture.width; ++x) {
          const at = first + marginLeft + x * block;
          out.fill(face.rgba(picture.pixels[y * picture.width + x]), at, at + block);
        }
        for (let dy = 1; dy < block; ++dy) {
          out.copyWithin(first + dy * deviceWidth, first, first + deviceWidth);
        }
      }
      canvas.getContext('2d').putImageData(image, 0, 0);
    },
    // 0xAARRGGBB to the bytes R, G, B, A of a little-endian Uint32Array.
    rgba: function (v) {
      return ((v & 0xff00ff00) | ((v >>> 16) & 0xff) | ((v & 0xff) << 16)) >>> 0;
    },
    // The innermost element made here that holds `target`, or 0.
    handleOf: function (target) {
      let h = -1;
      for (let e = target; e && h <= 0; e = e.parentNode) {
        h = face.elements.indexOf(e);
      }
      return h > 0 ? h : 0;
    },
    clickable: null, // the elements whose clicks go to the program, a WeakSet made at start
    // The element that takes the click of a press on `target`, or 0.
    clickableOf: function (target) {
      for (let e = target; e; e = e.parentNode) {
        if (face.clickable.has(e)) {
          return face.elements.indexOf(e);
        }
      }
      return 0;
    },
    swipe: null, // the finger or pen down now: where and when it went down
    longPressMs: 500,
    swallowUntil: -1, // a click before this time ends a swipe, and is none
    start: function () {
      face.pending = new Map();
      face.clickable = new WeakSet();
      const wake = function () { face.audioContext(); };
      document.addEventListener('pointerdown', function (event) {
        wake();
        face.swallowUntil = -1;
        const h = face.handleOf(event.target);
        // A mouse drags, as on the desktop; a finger or a pen swipes.
        face.swipe = event.pointerType === 'mouse' || !event.isPrimary ? null :
            {id: event.pointerId, x: event.clientX, y: event.clientY, handle: h,
             target: face.clickableOf(event.target), time: event.timeStamp};
        _tovrin_pressed(h);
      }, true);
      document.addEventListener('pointerup', function (event) {
        const swipe = face.swipe;
        face.swipe = null;
        if (!swipe || swipe.id !== event.pointerId) {
          return;
        }
        if (_tovrin_swiped(swipe.handle, event.clientX - swipe.x, event.clientY - swipe.y)) {
          face.swallowUntil = event.timeStamp + 1000;
          return;
        }
        if (swipe.target === 0) {
          return;
        }
        // A tap clicks at once, where it was pressed and lifted: a browser drops the click of a
        // tap that comes soon after a swipe. A long press is no tap, though a browser may still
        // click when it ends.
        face.swallowUntil = event.timeStamp + 1000;
        const at = face.clickableOf(document.elementFromPoint(event.clientX, event.clientY));
        if (at === swipe.target && !face.elements[at].disabled &&
            event.timeStamp - swipe.time < face.longPressMs) {
          _tovrin_clicked(at);
        }
      }, true);
      document.addEventListener('pointercancel', function () { face.swipe = null; }, true);
      document.addEventListener('click', function (event) {
        if (event.timeStamp < face.swallowUntil) {
          event.preventDefault();
          event.stopPropagation();
        }
        face.swallowUntil = -1;
      }, true);
      document.addEventListener('keydown', function (event) {
        face.swallowUntil = -1;
        if (event.key !== 'Escape') {
          wake();
        }
        if (face.sendKey(event)) {
          event.preventDefault();
          event.stopPropagation();
        }
      });
      // A new ratio (zoom, another screen) or a new place in the window: draw on whole device
      // pixels again.
      const redraw = function () { _tovrin_redraw(); };
      window.addEventListener('resize', redraw);
      window.addEventListener('scroll', redraw);
      // A new ratio need not resize the window: watch for the ratio itself.
      const watchRatio = function () {
        matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)').addEventListener(
            'change', function () { redraw(); watchRatio(); }, {once: true});
      };
      watchRatio();
      // A hidden page's game stops its time; a page left, or reloaded, keeps its game first.
      document.addEventListener('visibilitychange', function () {
        _tovrin_visible(document.hidden ? 0 : 1);
      });
      window.addEventListener('pagehide', function () { _tovrin_visible(0); });
      window.addEventListener('pageshow', function (event) {
        if (event.persisted) {
          _tovrin_visible(document.hidden ? 0 : 1);
        }
      });
    },
  },

  tovrin_dom_create__deps: ['$face'],
  tovrin_dom_create: function (tag, parent, cssClass) {
    const e = document.createElement(UTF8ToString(tag));
    const name = UTF8ToString(cssClass);
    if (name) {
      e.className = name;
    }
    if (e.tagName === 'DIALOG') {
      // Esc is the page's key handler's to answer; any other way to cancel is passed on as Esc.
      e.addEventListener('cancel', function (event) {
        event.preventDefault();
        _tovrin_key(5, 0, 0, false, false, false, false);
      });
    }
    face.element(parent).appendChild(e);
    face.elements.push(e);
    return face.elements.length - 1;
  },

  tovrin_dom_remove__deps: ['$face'],
  tovrin_dom_remove: function (handle) {
    const e = face.elements[handle];
    face.elements.forEach(function (other, h) {
      if (other && e.contains(other)) {
        face.elements[h] = null;
        _tovrin_forget(h);
      }
    });
    e.remove();
  },

  tovrin_dom_place__deps: ['$face'],
  tovrin_dom_place: function (handle, left, top, width, height) {
    const s = face.element(handle).style;
    if (left >= 0) {
      s.position = 'absolute';
      s.left = left + 'px';
      s.top = top + 'px';
    }
    if (width >= 0) {
      s.width = width + 'px';
      s.height = height + 'px';
    }
  },

  tovrin_dom_set_text__deps: ['$face'],
  tovrin_dom_set_text: function (handle, text) {
    face.element(handle).textContent = UTF8ToString(text);
  },

  tovrin_dom_set_caption__deps: ['$face'],
  tovrin_dom_set_caption: function (handle, before, key, after) {
    const e = face.element(handle);
    const underlined = document.createElement('u');
    underlined.textContent = UTF8ToString(key);
    e.replaceChildren(UTF8ToString(before), underlined, UTF8ToString(after));
  },

  tovrin_dom_set_access_key__deps: ['$face'],
  tovrin_dom_set_access_key: function (handle, key) {
    face.element(handle).setAttribute('aria-keyshortcuts',
                                      'Alt+' + String.fromCodePoint(key).toUpperCase());
  },

  tovrin_dom_set_attribute__deps: ['$face'],
  tovrin_dom_set_attribute: function (handle, name, value) {
    face.element(handle).setAttribute(UTF8ToString(name), UTF8ToString(value));
  },

  tovrin_dom_set_style__deps: ['$face'],
  tovrin_dom_set_style: function (handle, property, value) {
    face.element(handle).style.setProperty(UTF8ToString(property), UTF8ToString(value));
  },

  tovrin_dom_set_disabled__deps: ['$face'],
  tovrin_dom_set_disabled: function (handle, disabled) {
    face.element(handle).disabled = disabled !== 0;
  },

  tovrin_dom_set_hidden__deps: ['$face'],
  tovrin_dom_set_hidden: function (handle, hidden) {
    face.element(handle).hidden = hidden !== 0;
  },

  tovrin_dom_contains__deps: ['$face'],
  tovrin_dom_contains: function (outer, inner) {
    return inner !== 0 && face.element(outer).contains(face.element(inner)) ? 1 : 0;
  },

  tovrin_dom_overflows__deps: ['$face'],
  tovrin_dom_overflows: function (handle) {
    const e = face.element(handle);
    return e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight ? 1 : 0;
  },

  tovrin_dom_drop_below__deps: ['$face'],
  tovrin_dom_drop_below: function (handle, anchor, margin) {
    const e = face.element(handle), a = face.element(anchor), s = e.style;
    s.left = a.offsetLeft + 'px';
    s.top = a.offsetTop + a.offsetHeight + 'px';
    // Its items keep to one line: where they are wider than the room right of the anchor, the
    // menu moves left, as far as the screen's edge.
    const box = e.getBoundingClientRect();
    const shift = Math.min(box.right - (document.documentElement.clientWidth - margin),
                           box.left - margin);
    if (shift > 0) {
      s.left = a.offsetLeft - shift + 'px';
    }
    const room = window.innerHeight - a.getBoundingClientRect().bottom - margin;
    s.maxHeight = Math.max(a.offsetHeight, Math.floor(room)) + 'px';
  },

  tovrin_dom_start_timer: function (ms) {
    const id = setInterval(function () { _tovrin_timer(id); }, ms);
    return id;
  },

  tovrin_dom_stop_timer: function (id) {
    clearInterval(id);
  },

  tovrin_dom_focus__deps: ['$face'],
  tovrin_dom_focus: function (handle) {
    const e = face.element(handle);
    if (e) {
      e.focus({preventScroll: true});
      // An item of a menu that scrolls (a long menu on a small screen) comes into its view.
      const list = e.parentElement;
      if (list && list.getAttribute('role') === 'menu' && list.scrollHeight > list.clientHeight) {
        e.scrollIntoView({block: 'nearest'});
      }
    }
  },

  tovrin_dom_focused__deps: ['$face'],
  tovrin_dom_focused: function () {
    const h = face.elements.indexOf(document.activeElement);
    return h > 0 ? h : 0;
  },

  tovrin_dom_width__deps: ['$face'],
  tovrin_dom_width: function (handle) {
    return face.element(handle).getBoundingClientRect().width;
  },

  // Pictures are drawn in the next frame, all at once: every cell's place is read before any
  // canvas changes, so the page is laid out once however many cells changed.
  tovrin_dom_draw__deps: ['$face'],
  tovrin_dom_draw: function (handle, argb, width, height) {
    face.pending.set(face.element(handle), {
      width: width, height: height,
      pixels: HEAPU32.slice(argb >> 2, (argb >> 2) + width * height),
    });
    if (face.frame === 0) {
      face.frame = requestAnimationFrame(face.drawPending);
    }
  },

  tovrin_dom_set_cursor__deps: ['$face'],
  tovrin_dom_set_cursor: function (handle, argb, width, height, hotX, hotY) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const image = new ImageData(width, height);
    const out = new Uint32Array(image.data.buffer);
    const source = HEAPU32.subarray(argb >> 2, (argb >> 2) + width * height);
    for (let i = 0; i < out.length; ++i) {
      out[i] = face.rgba(source[i]);
    }
    canvas.getContext('2d').putImageData(image, 0, 0);
    face.element(handle).style.cursor =
        'url("' + canvas.toDataURL('image/png') + '") ' + hotX + ' ' + hotY + ', default';
  },

  tovrin_dom_show_modal__deps: ['$face'],
  tovrin_dom_show_modal: function (handle) {
    face.element(handle).showModal();
  },

  tovrin_dom_close_dialog__deps: ['$face'],
  tovrin_dom_close_dialog: function (handle) {
    face.element(handle).close();
  },

  tovrin_dom_select__deps: ['$face'],
  tovrin_dom_select: function (handle) {
    face.element(handle).select();
  },

  // The answers are dom.h's Shared: 0 refused, 1 to the share sheet, 2 on the clipboard, 3 the
  // sheet cancelled. The first call is made at once, while the player's click or key still
  // counts as one: a browser refuses a share sheet asked for later.
  tovrin_dom_share: function (text) {
    const line = UTF8ToString(text);
    const answer = function (result) { _tovrin_shared(result); };
    const copy = function () {
      let writing = null;
      try {
        writing = navigator.clipboard ? navigator.clipboard.writeText(line) : null;
      } catch (e) {
        writing = null;
      }
      if (!writing) {
        answer(0);
        return;
      }
      writing.then(function () { answer(2); }, function () { answer(0); });
    };
    if (typeof navigator.share !== 'function') {
      copy();
      return;
    }
    let sharing;
    try {
      sharing = Promise.resolve(navigator.share({text: line}));
    } catch (e) {
      sharing = Promise.reject(e);
    }
    sharing.then(function () { answer(1); }, function (error) {
      if (error && error.name === 'AbortError') {
        answer(3);
      } else {
        copy();
      }
    });
  },

  tovrin_dom_listen_click__deps: ['$face'],
  tovrin_dom_listen_click: function (handle) {
    face.clickable.add(face.element(handle));
    face.element(handle).addEventListener('click', function () {
      _tovrin_clicked(handle);
    });
  },

  tovrin_dom_keep_focus__deps: ['$face'],
  tovrin_dom_keep_focus: function (handle) {
    face.element(handle).addEventListener('mousedown', function (event) {
      event.preventDefault();
    });
  },

  tovrin_dom_beep__deps: ['$face'],
  tovrin_dom_beep: function () {
    const audio = face.audioContext();
    if (audio === null) {
      return;
    }
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    const now = audio.currentTime;
    tone.type = 'square';
    tone.frequency.value = 880;
    volume.gain.setValueAtTime(0.2, now);
    volume.gain.exponentialRampToValueAtTime(0.001, now + 0.12);
    tone.connect(volume);
    volume.connect(audio.destination);
    tone.start(now);
    tone.stop(now + 0.12);
  },

  tovrin_dom_vibrate: function (ms) {
    try {
      if (typeof navigator.vibrate === 'function') {
        navigator.vibrate(ms);
      }
    } catch (e) {
      // A page that may not vibrate plays on in silence.
    }
  },

  // The viewport in CSS pixels, the device-pixel ratio and whether the main pointer is a finger,
  // as four doubles at `out`.
  tovrin_dom_screen: function (out) {
    const root = document.documentElement;
    HEAPF64[out >> 3] = root.clientWidth || window.innerWidth;
    HEAPF64[(out >> 3) + 1] = window.innerHeight || root.clientHeight;
    HEAPF64[(out >> 3) + 2] = window.devicePixelRatio || 1;
    HEAPF64[(out >> 3) + 3] = matchMedia('(pointer: coarse)').matches ? 1 : 0;
  },

  tovrin_dom_hold_still__deps: ['$face'],
  tovrin_dom_hold_still: function (handle) {
    const e = face.element(handle);
    e.style.touchAction = 'none';
    e.style.userSelect = 'none';
    e.style.webkitUserSelect = 'none';
    e.style.webkitTouchCallout = 'none';
    const prevent = function (event) { event.preventDefault(); };
    e.addEventListener('contextmenu', prevent);
    e.addEventListener('selectstart', prevent);
  },

  // The tab's storage (sessionStorage), which lives through reloads, and the browser's
  // (localStorage), which lives across visits; a browser that refuses either keeps nothing.
  $stores: {
    of: function (local) {
      return local ? window.localStorage : window.sessionStorage;
    },
    get: function (local, key) {
      try {
        const value = stores.of(local).getItem(key);
        return typeof value === 'string' ? value : null;
      } catch (e) {
        return null;
      }
    },
  },
  tovrin_dom_storage_length__deps: ['$stores'],
  tovrin_dom_storage_length: function (local, key) {
    const value = stores.get(local !== 0, UTF8ToString(key));
    return value === null ? -1 : lengthBytesUTF8(value);
  },
  tovrin_dom_storage_read__deps: ['$stores'],
  tovrin_dom_storage_read: function (local, key, out, size) {
    stringToUTF8(stores.get(local !== 0, UTF8ToString(key)) || '', out, size);
  },
  tovrin_dom_storage_write__deps: ['$stores'],
  tovrin_dom_storage_write: function (local, key, value) {
    try {
      if (value === 0) {
        stores.of(local !== 0).removeItem(UTF8ToString(key));
      } else {
        stores.of(local !== 0).setItem(UTF8ToString(key), UTF8ToString(value));
      }
    } catch (e) {
      // Full or refused: the game plays on as chosen, and keeps nothing.
    }
  },

  tovrin_dom_close_window: function () {
    window.close();
  },

  tovrin_dom_set_title: function (title) {
    document.title = UTF8ToString(title);
  },

  // navigator.languages, one a line; navigator.language where a browser has no list.
  $languages: function () {
    const list = navigator.languages && navigator.languages.length > 0 ? navigator.languages
                                                                        : [navigator.language];
    return list.filter(Boolean).join('\n');
  },
  tovrin_dom_languages_length__deps: ['$languages'],
  tovrin_dom_languages_length: function () {
    return lengthBytesUTF8(languages());
  },
  tovrin_dom_languages_read__deps: ['$languages'],
  tovrin_dom_languages_read: function (out, size) {
    stringToUTF8(languages(), out, size);
  },

  tovrin_dom_visible: function () {
    return document.hidden ? 0 : 1;
  },

  tovrin_dom_set_page_language: function (tag) {
    document.documentElement.lang = UTF8ToString(tag);
  },
});
