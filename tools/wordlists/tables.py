"""Closed sets of Hungarian forms, and the examples that hunspell's generation
by example inflects words after."""


# The personal pronouns and their closed set of case and postposition forms.
# Each row: the forms for I, you, he/she, we, you (plural), they.
HU_PRONOUNS = """
én te ő mi ti ők
engem téged őt minket titeket őket
engemet tégedet őt bennünket benneteket őket
nekem neked neki nekünk nektek nekik
velem veled vele velünk veletek velük
bennem benned benne bennünk bennetek bennük
belém beléd belé belénk belétek beléjük
belőlem belőled belőle belőlünk belőletek belőlük
rám rád rá ránk rátok rájuk
rólam rólad róla rólunk rólatok róluk
rajtam rajtad rajta rajtunk rajtatok rajtuk
nálam nálad nála nálunk nálatok náluk
hozzám hozzád hozzá hozzánk hozzátok hozzájuk
tőlem tőled tőle tőlünk tőletek tőlük
értem érted érte értünk értetek értük
nélkülem nélküled nélküle nélkülünk nélkületek nélkülük
mellettem melletted mellette mellettünk mellettetek mellettük
előttem előtted előtte előttünk előttetek előttük
mögöttem mögötted mögötte mögöttünk mögöttetek mögöttük
alattam alattad alatta alattunk alattatok alattuk
fölöttem fölötted fölötte fölöttünk fölöttetek fölöttük
felettem feletted felette felettünk felettetek felettük
körülöttem körülötted körülötte körülöttünk körülöttetek körülöttük
közöttem közötted közötte közöttünk közöttetek közöttük
köztem közted közte köztünk köztetek köztük
utánam utánad utána utánunk utánatok utánuk
miattam miattad miatta miattunk miattatok miattuk
ellenem ellened ellene ellenünk ellenetek ellenük
felém feléd felé felénk felétek feléjük
helyettem helyetted helyette helyettünk helyettetek helyettük
irántam irántad iránta irántunk irántatok irántuk
enyém tiéd övé miénk tiétek övék
enyéim tieid övéi mieink tieitek övéik
magam magad maga magunk magatok maguk
önmagam önmagad önmaga önmagunk önmagatok önmaguk
""".split()
HU_PRONOUNS += "felőlem felőled felőle felőlünk felőletek felőlük".split()
# The persons of van and lesz, which hunspell's generation cannot make:
# vagyok, voltam, lettem, leszek, legyek, lennék.
HU_IRREGULAR_VERB_FORMS = """
vagyok vagy van vagyunk vagytok vannak
voltam voltál volt voltunk voltatok voltak
leszek leszel lesz leszünk lesztek lesznek
lettem lettél lett lettünk lettetek lettek
legyek legyél legyen legyünk legyetek legyenek
lennék lennél lenne lennénk lennétek lennének
volnék volnál volna volnánk volnátok volnának
""".split()
HU_PRONOUN_BASE = {"én", "te", "ő", "mi", "ti", "ők", "maga", "önmaga"}
# Dictionary forms that hunspell-hu reads as forms of van.
HU_CITATION_FORMS_OF_VAN = {"van", "lesz", "lehet"}

# Examples for hunspell's generation by example.  Each slot names two words
# of different paradigms with the same suffixes; the forms of both are kept.
# Slots come in the order of how often verse reaches for them.
HU_NOUN_EXAMPLES = """
kezet/anyát kezem/anyám kezed/anyád keze/anyja kezünk/anyánk kezük/anyjuk
kezek/anyák kezeim/anyáim kezeid/anyáid kezei/anyjai kezemben/anyámban
kezedben/anyádban kezében/anyjában kezembe/anyámba kezébe/anyjába
kezemből/anyámból kezéből/anyjából kezemen/anyámon kezén/anyján
kezemre/anyámra kezére/anyjára kezemmel/anyámmal kezével/anyjával
kezemnek/anyámnak kezednek/anyádnak kezének/anyjának kezemet/anyámat
kezedet/anyádat kezét/anyját kézben/anyában kézbe/anyába kézből/anyából
kézen/anyán kézre/anyára kézről/anyáról kéznél/anyánál kézhez/anyához
kéztől/anyától kéznek/anyának kézzel/anyával kézért/anyáért kézzé/anyává
kézig/anyáig kezekben/anyákban kezeket/anyákat kezekkel/anyákkal
kezeknek/anyáknak kezeimben/anyáimban kezeimet/anyáimat kezeidet/anyáidat
kezeit/anyjait kezünkben/anyánkban kezükben/anyjukban kezedre/anyádra
kezemtől/anyámtól kezétől/anyjától kezemhez/anyámhoz kezéhez/anyjához
""".split()
HU_VERB_EXAMPLES = """
látom látok lát látja látjuk látják látnak látunk látsz látod láttok
látjátok láttam látott látta láttál láttad láttunk láttuk láttak láttátok
láttatok látni látva látlak láttalak lássam lásd lássa lássuk lássák
lássak láss lásson lássunk lássanak lássatok lássátok látnék látnám látna
látná látnál látnád látnánk látnák látnának látnátok látnom látnod látnia
látnunk látniuk látnék lát
""".split()
# The plural, the accusative, the possessives and the persons of the present
# and the past, both conjugations, the ones verse reaches for first: the
# forms made for the words past the first few thousand.
HU_NOUN_BASIC_EXAMPLES = """
kezek/anyák kezet/anyát kezem/anyám kezed/anyád keze/anyja kezünk/anyánk
kezetek/anyátok kezük/anyjuk
""".split()
# Then possessives and the inessive with their cases: csókodat, szívemben,
# szívedben, holdfényben.
HU_NOUN_BASIC_EXAMPLES += """
kezedet/anyádat kezemben/anyámban kezedben/anyádban kézben/anyában
""".split()
HU_VERB_BASIC_EXAMPLES = """
látom látok láttam látja látta látlak láttalak látod látsz láttál látott
láttad látjuk látunk láttuk láttunk látják látnak látták láttak látjátok
láttok láttátok láttatok
""".split()
# Then the imperatives and the conditional verse asks for: csókolj, ölelj,
# dalolj, csókold, daloljunk, csókolnék, csókolna.
HU_VERB_BASIC_EXAMPLES += "láss lásd lássunk látnék látna".split()
HU_ADJ_EXAMPLES = """
szebb legszebb szépen szépek szépet szépnek szebben legszebben szebbet
legszebbet szépekkel szebbek legszebbek széppé
""".split()


# Kinship words: verse addresses them with their possessives (anyám, húgom,
# öcsém, bátyám, nagyapám), which are kept whether text shows them or not.
HU_KINSHIP = """
anya apa fia húg öcs bátya nővér nagyapa nagyanya édesapa édesanya nagymama
nagypapa fiú lány férj feleség testvér unoka barát kedves gyermek gyerek
nagynéni nagybácsi keresztanya keresztapa mostohaanya mostohaapa após anyós
sógor sógornő meny vő unokatestvér unokaöcs unokahúg dédapa dédanya mama
papa szülő társ hitves jegyes vőlegény menyasszony asszony néne bácsi
kislány kisfiú mátka pajtás szomszéd
""".split()
HU_KINSHIP_EXAMPLES = """
anyám/kezem anyád/kezed anyja/keze anyánk/kezünk anyátok/kezetek
anyjuk/kezük anyáim/kezeim anyáid/kezeid anyjai/kezei anyámat/kezemet
anyámnak/kezemnek anyámmal/kezemmel anyámhoz/kezemhez anyámtól/kezemtől
anyámra/kezemre anyámért/kezemért anyámról/kezemről anyádat/kezedet
anyját/kezét anyjának/kezének anyjával/kezével anyánkat/kezünket
""".split()

# Times of day, of the week and of the year: when something happens
# (télen, nyáron, ősszel, délben, hajnalban, éjfélkor), kept when text
# shows them.
HU_TIMES = """
tél nyár tavasz ősz reggel dél délután délelőtt este éjjel éjszaka hajnal
alkony alkonyat éjfél napkelte napnyugta napfelkelte hétfő kedd szerda
csütörtök péntek szombat vasárnap karácsony húsvét pünkösd szilveszter
újév ünnep január február március április május június július augusztus
szeptember október november december év hét hónap nap óra perc pillanat
kor idő hétvége
""".split()
HU_TIME_EXAMPLES = """
kézen/anyán kézben/anyában kézzel/anyával hajnalkor kézre/anyára
kézig/anyáig esténként kéztől/anyától
""".split()
HU_INSTRUMENTAL_EXAMPLES = ["kézzel/anyával"]
