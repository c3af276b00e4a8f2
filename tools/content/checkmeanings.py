#!/usr/bin/env python3
"""Checks a file of new word=meaning lines before they join words/meanings_{en,ru}.txt (or
meanings_hidden_{en,ru}.txt): format, the word in the system list, not yet in the vocabulary, a
meaning that never uses the word or its stem, shares no meaning with another word, names no word
whose meaning names it back, is no Russian clause opening "Когда", American spelling; a Russian
meaning also shares no sense word for word, forms no synonym circle and is not built on its own
root or base.
usage: checkmeanings.py EN|RU FILE [--fix]   (--fix: mended meanings of words already in the list)"""
import os,re,sys,unicodedata
sys.path.insert(0,os.path.dirname(os.path.abspath(__file__)))
from measure import FORM_PART, ru_meaning_faults, same_word, tokens  # noqa: E402
lang,path=sys.argv[1],sys.argv[2]; fix='--fix' in sys.argv
def nfc(s): return unicodedata.normalize('NFC',s)
def fold(w): return nfc(w).lower().replace('ё','е')
shipped={}
others={}  # every meaning the word files hold, hidden-only and shipped-only ones too
words_dir=os.environ.get('LUMETRIA_WORDS_DIR') or os.path.join(os.path.dirname(os.path.abspath(__file__)),'words')
for name in (f'meanings_{lang.lower()}.txt',f'meanings_hidden_{lang.lower()}.txt',f'meanings_shipped_{lang.lower()}.txt'):
    p=os.path.join(words_dir,name)
    if not os.path.exists(p): continue
    for l in open(p,encoding='utf-8'):
        if '=' in l and not l.startswith('#'):
            w,m=l.rstrip('\n').split('=',1); others[fold(w)]=m.strip()
            if name.startswith('meanings_'+lang.lower()): shipped[fold(w)]=m
if lang=='EN':
    dic=set(w.strip() for w in open('/usr/share/dict/american-english-small') if re.match(r'^[a-z]+$',w.strip()))
    big=set(w.strip().lower() for w in open('/usr/share/dict/american-english'))
    # Words a reader lifted above SCOWL's size 35 (words/lifted_en.txt) count as system words.
    lifted=os.path.join(words_dir,'lifted_en.txt')
    if os.path.exists(lifted):
        dic|={w for l in open(lifted,encoding='utf-8') if not l.startswith('#') for w in l.split()}
    letters=re.compile(r'^[a-z]+$')
else:
    dic=set()
    with open('/usr/share/hunspell/ru_RU.dic',encoding='utf-8') as f:
        next(f)
        for l in f:
            w=l.strip().split('/',1)[0]
            if w and w==w.lower(): dic.add(fold(w))
    # Nouns a reader lifted although hunspell-ru has no entry for them (words/lifted_ru.txt).
    lifted=os.path.join(words_dir,'lifted_ru.txt')
    if os.path.exists(lifted):
        dic|={fold(l.split('=',1)[0].strip()) for l in open(lifted,encoding='utf-8') if '=' in l and not l.startswith('#')}
    letters=re.compile(r'^[а-я]+$')
bad=0;seen=set();n=0
def err(line,msg):
    global bad; bad+=1; print(f'{path}:{line}: {msg}')
for i,l in enumerate(open(path,encoding='utf-8'),1):
    l=l.rstrip('\n')
    if not l.strip() or l.startswith('#'): continue
    if l.count('=')!=1: err(i,"needs exactly one '='"); continue
    w,m=l.split('=',1); w=w.strip(); m=m.strip()
    if lang=='RU' and 'ё' in w: err(i,f'{w}: write the word with е (the meaning keeps ё)')
    w=fold(w); n+=1
    if not letters.match(w): err(i,f'{w}: only lower-case letters'); continue
    if not 3<=len(w)<=8: err(i,f'{w}: 3 to 8 letters')
    if w not in dic: err(i,f'{w}: not in the system word list')
    if w in seen: err(i,f'{w}: twice in this file')
    seen.add(w)
    if fix and w not in shipped: err(i,f'{w}: --fix file holds a word that is not shipped')
    if not fix and w in shipped: err(i,f'{w}: already shipped (put a mended meaning in the fix file)')
    if not m: err(i,f'{w}: empty meaning'); continue
    if len(m)>=100: err(i,f'{w}: meaning of 100 characters or more')
    if m[0]!=m[0].upper(): err(i,f'{w}: meaning starts with a capital')
    if m.endswith('.'): err(i,f'{w}: no full stop at the end')
    form=re.match(r'^(Plural|Past tense and past participle|Past tense|Past participle|Present participle|Comparative|Superlative|Third person singular) of ([a-z]+)$',m) if lang=='EN' else None
    if form and form.group(2)==w: err(i,f'{w}: a form meaning names a different base word')
    # A form or spelling named inside the meaning ("also third person singular of pant") is no use of the stem.
    bare=FORM_PART.sub(' ',m) if lang=='EN' else m
    toks=[] if form else re.findall(r'[a-zа-яё]+',bare.lower())
    if lang=='RU' and m.startswith('Когда'): err(i,f'{w}: a clause, not a noun phrase as a dictionary writes it')
    if not form:
        key=m.strip().rstrip('.').lower()
        same=[o for o,om in others.items() if o!=w and om.strip().rstrip('.').lower()==key]
        if same: err(i,f'{w}: the same meaning as {" ".join(same)}')
        named=[t for t in set(tokens(m,lang)) if t!=w and t in others and w in set(tokens(others[t],lang))]
        if named: err(i,f'{w}: circular with {" ".join(sorted(named))}, whose meaning names it back')
    stem=w if len(w)<=4 else w[:max(4,len(w)-2)]
    for t in toks:
        t2=fold(t)
        if t2==w or (len(w)>4 and t2.startswith(stem)):
            err(i,f'{w}: the meaning uses the word itself ({t})'); break
    else:
        if any(same_word(t,w,lang) for t in tokens(bare,lang) if not form): err(i,f'{w}: the meaning uses the word or its stem')
    if lang=='EN':
        for t in re.findall(r"[A-Za-z]+",m):
            if t.lower() not in big and t not in big:
                err(i,f'{w}: "{t}" is not an American spelling in wamerican'); break
    else:
        if re.search(r'[a-z]',m.lower()): err(i,f'{w}: Latin letters in a Russian meaning')
if lang=='RU':
    # Russian meanings are held together with every other: no sense shared word for word, no two
    # words naming each other at the head of a sense, no meaning built on its own root or base.
    mine={}
    for l in open(path,encoding='utf-8'):
        if l.count('=')==1 and not l.startswith('#'):
            w,m=l.rstrip('\n').split('=',1); mine[fold(w.strip())]=m.strip()
    dims={}
    p=os.path.join(words_dir,'diminutives_ru.txt')
    if os.path.exists(p):
        for l in open(p,encoding='utf-8'):
            if '=' in l and not l.startswith('#'):
                a,b=l.strip().split('=',1); dims[fold(a)]=fold(b)
    senses,circles,rooted=ru_meaning_faults({**others,**mine},dims)
    for g in senses:
        if set(g)&set(mine): err(0,f'{" ".join(g)}: a sense shared word for word')
    for a,b in circles:
        if a in mine or b in mine: err(0,f'{a} {b}: each names the other at the head of a sense')
    for w,hits in rooted.items():
        if w in mine: err(0,f'{w}: the meaning is built on its own root or base ('+', '.join(f'{t}: {why}' for t,why in hits)+')')
print(f'{path}: {n} entries, {bad} problems')
sys.exit(1 if bad else 0)
