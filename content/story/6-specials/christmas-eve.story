# The rooms' hours, members and calls are in src/story_tables/config/christmas_class_constants.cpp.
# Three answers for one member lead to that member's second day; spread them for the day with everyone.
script spc1 absent=spca1 present=spcp1 titles=christmas1.title. download=spc

room 1
title A crate on the step | 계단 위의 상자 | Una caja en el escalón | 台階上的箱子
[Bgm;carol]
y: There's a crate on the step. It's very cold and it's sighing. | 계단에 상자가 하나 있어요. 엄청 차갑고, 한숨을 쉬어요. | Hay una caja en el escalón. Está muy fría y suspira. | 台階上有個箱子。冷冰冰的，還在嘆氣。
g: thats the snow | 그거 눈임 | es la nieve | 那是雪
y: All of it? For the whole island? | 전부요? 섬 전체 눈이요? | ¿Toda? ¿La de toda la isla? | 全部？全島的雪？
g: label came off | 꼬리표 떨어졌음 | se le cayó la etiqueta | 吊牌掉了
y: [IMG;spc_crate]
in you
? Bring it into the greenhouse, poor thing. | 가엾어라, 온실로 들여놔요. | Métela en el invernadero, pobrecita. | 可憐的東西，搬進溫室吧。 +7y
  y: I'll move the leeks. They won't mind. They'll mind a bit. | 대파를 옮길게요. 싫어하진 않을 거예요. 조금은 싫어하겠지만요. | Moveré los puerros. No les importará. Les importará un poco. | 我把韭蔥挪開。它們不會介意的。會有一點介意。
? The cellar is colder. | 지하실이 더 추워요. | El sótano es más frío. | 地窖比較冷。 +7g
  g: correct | 정답 | correcto | 正確
? Leave it where it is. | 그냥 거기 둬요. | Déjala donde está. | 就放在那裡吧。
  y: I'll put a scarf on it, then. | 그럼 목도리라도 둘러 줄게요. | Entonces le pondré una bufanda. | 那我幫它圍條圍巾。
end
g: it cant fall unclaimed | 주인 없으면 못 내림 | no puede caer sin que la reclamen | 沒人認領就不能落下
@500 [MSG;spc1_1_1_y]
@501 [MSG;spc1_1_2_g]
story The first flake | 첫 눈송이 | El primer copo | 第一片雪花
[Bg;snowy_lighthouse]
> One flake gets out between the boards, looks round, and does not know where to go. | 눈송이 하나가 판자 틈으로 빠져나와 주위를 둘러보지만, 어디로 가야 할지 모른다. | Un copo se escapa entre las tablas, mira a su alrededor y no sabe adónde ir. | 一片雪花從木板縫裡溜出來，四處張望，不知道該往哪裡去。
y: \std\y\0\2\m It's all right. We'll find out whose you are. | \std\y\0\2\m 괜찮아. 네가 누구 건지 찾아 줄게. | \std\y\0\2\m Tranquilo. Averiguaremos de quién eres. | \std\y\0\2\m 沒關係。我們會查出你是誰的。
> Mizzle, who knows the feeling, carries it back in. | 그 기분을 잘 아는 미즐이, 눈송이를 다시 안으로 데려간다. | Mizzle, que conoce esa sensación, lo devuelve dentro. | 深知那種感覺的濛濛，把它帶回了箱子裡。

room 2
title Special delivery | 특급 배달 | Entrega especial | 特快專送
j: I HEARD ABOUT THE CRATE!! I say we take it up and tip it!! | 상자 얘기 들었어!! 위로 싣고 올라가서 쏟아 버리자!! | ¡¡ME HE ENTERADO DE LO DE LA CAJA!! ¡¡Yo digo que la subamos y la volquemos!! | 我聽說箱子的事了！！我們把它載上去倒下來吧！！
in h
h: Snow is not tipped, my barometer. It is unveiled. | 눈은 쏟는 게 아니란다, 나의 기압계야. 베일을 벗기는 거지. | La nieve no se vuelca, barómetro mío. Se desvela. | 雪不是用倒的，我的氣壓計。是要揭幕的。
? Tip it! I'll hold the other end. | 쏟아요! 반대쪽은 제가 잡을게요. | ¡Vuélcala! Yo sujeto el otro lado. | 倒吧！另一頭我來抓。 +7j
  j: KNEW I liked you!! | 역시 내 맘에 들 줄 알았어!! | ¡¡SABÍA que me caías bien!! | 就知道我喜歡你！！
? It deserves a proper entrance. | 제대로 등장시켜 줘야죠. | Se merece una entrada como es debido. | 它值得一個像樣的登場。 +7h
  h: At last, a person of taste. | 드디어 안목 있는 사람이 나타났구나. | Por fin, alguien con gusto. | 總算有個有品味的人了。
? Let's read the rules first. | 규칙부터 읽어 봐요. | Leamos primero las normas. | 先讀讀規定吧。
  j: There are RULES for snow?? | 눈에도 규칙이 있어?? | ¿¿Hay NORMAS para la nieve?? | 下雪也有規定？？
end
h: I forecast a green Christmas. So there is hope. | 나는 눈 없는 크리스마스를 예보했단다. 그러니 희망이 있지. | He pronosticado una Navidad sin nieve. Así que hay esperanza. | 我預報今年聖誕不下雪。所以還有希望。
[MSG;spc1_2_1_j]
[MSG;spc1_2_2_h]

room 3
title Regulation 24 | 규정 제24조 | El artículo 24 | 第二十四條規定
s: Regulation 24: no snow shall fall until somebody signs for it. Regards, Corvin. | 규정 제24조: 누군가 수령 서명을 하기 전에는 눈이 내려서는 안 된다. 코르빈 드림. | Artículo 24: no caerá nieve alguna hasta que alguien firme su recibo. Atentamente, Corvin. | 第二十四條：在有人簽收之前，不得降雪。柯爾文敬上。
in v
v: Had a label when it came aboard. Lost it about half tide. | 배에 실을 때는 꼬리표가 있었소. 물때 절반쯤 지나서 잃어버렸지. | Traía etiqueta cuando subió a bordo. La perdió a media marea. | 上船時還有吊牌。大概半個潮汐時弄丟了。
s: Can you recall the name? | 이름이 기억나십니까? | ¿Recuerda el nombre? | 您記得名字嗎？
v: It was in crayon. | 크레용으로 적혀 있었소. | Estaba escrito con cera. | 是用蠟筆寫的。
? We'll go through the ledgers together. | 장부를 같이 찾아봐요. | Revisaremos los registros juntos. | 我們一起翻帳本吧。 +7s
  s: I shall put out the second-best stool. | 두 번째로 좋은 의자를 내놓겠습니다. | Sacaré el segundo mejor taburete. | 我去把第二好的凳子搬出來。
? Can't anyone sign? | 아무나 서명하면 안 돼요? | ¿No puede firmar cualquiera? | 不能隨便誰簽嗎？
  s: Only whoever wished for it. | 그 눈을 바란 사람만 할 수 있습니다. | Solo quien la deseó. | 只有許願要它的人才能簽。
end
[MSG;spc1_3_1_s]
[MSG;spc1_3_2_v]

room 4
title Door to door | 집집마다 | Puerta a puerta | 挨家挨戶
y: We've asked at forty houses. Everybody wants snow, but nobody remembers asking. | 마흔 집을 물어봤어요. 다들 눈을 원하는데, 바랐던 기억이 있는 사람은 없어요. | Hemos preguntado en cuarenta casas. Todo el mundo quiere nieve, pero nadie recuerda haberla pedido. | 我們問了四十戶人家。大家都想要雪，卻沒人記得許過願。
j: I asked down the chimneys!! It's quicker!! | 나는 굴뚝에 대고 물어봤어!! 그게 빨라!! | ¡¡Yo he preguntado por las chimeneas!! ¡¡Es más rápido!! | 我是對著煙囪問的！！比較快！！
y: Mrs Orrin thought it was a vision. | 오린 부인은 환영인 줄 아셨대요. | La señora Orrin creyó que era una aparición. | 歐林太太以為那是神啟。
? Have a sit down, Pellaro. | 좀 앉아요, 펠라로. | Siéntate un rato, Pellaro. | 坐一下吧，佩拉羅。 +7y
  y: I might. Just on the edge of something. | 그럴까요. 어디 모서리에라도요. | Puede. Solo en el borde de algo. | 也好。就坐在什麼東西的邊邊。
? Try the farms next, Mirelka. | 다음엔 농장들을 가 봐요, 미렐카. | Ahora prueba en las granjas, Mirelka. | 米蕾卡，接下來試試農場。 +7j
  j: ON IT!! Which way is farms!! | 알았어!! 농장은 어느 쪽이야!! | ¡¡VOY!! ¡¡Por dónde caen las granjas!! | 收到！！農場在哪邊！！
end
[MSG;spc1_4_1_y]
[MSG;spc1_4_2_j]

room 5
title The carol rehearsal | 캐럴 연습 | El ensayo de villancicos | 聖誕頌歌排練
h: If the snow heard singing, it might remember where it was going. | 눈이 노래를 들으면, 어디로 가던 길이었는지 기억해 낼지도 몰라. | Si la nieve oyera cantar, quizá recordaría adónde iba. | 如果雪聽到歌聲，也許會想起它要去哪裡。
in s
s: The last rehearsal cracked a barometer. Regards, Corvin. | 지난번 연습 때 기압계가 깨졌습니다. 코르빈 드림. | El último ensayo rajó un barómetro. Atentamente, Corvin. | 上次排練震裂了一個氣壓計。柯爾文敬上。
? Sing, Torvane. | 불러요, 토르베인. | Cante, Torvane. | 唱吧，托爾雯。 +7h
  h: Stand back from the glassware. | 유리그릇에서 물러서렴. | Apartaos de la cristalería. | 離玻璃器皿遠一點。
? I'll fetch the accident book. | 사고 기록부 가져올게요. | Voy a por el libro de incidencias. | 我去拿事故登記簿。 +7s
  s: Second shelf. It falls open at her page. | 두 번째 선반입니다. 펼치면 저절로 토르베인 쪽이 나옵니다. | Segundo estante. Se abre solo por su página. | 第二層架子。一翻就會翻到她那頁。
end
@500 [MSG;spc1_5_1_s]
@501 [MSG;spc1_5_2_h]
story One verse | 한 소절 | Una estrofa | 一段歌
[Bg;lamp_room]
h: \std\h\1\1\m I shall do it quietly. I have never tried. | \std\h\1\1\m 조용히 불러 보마. 한 번도 해 본 적이 없지만. | \std\h\1\1\m Lo haré bajito. Nunca lo he intentado. | \std\h\1\1\m 我會輕輕地唱。我從沒試過。
> It is a small, cracked, lovely sound. Inside the crate, something settles. | 작고, 갈라지고, 사랑스러운 소리다. 상자 안에서 무언가가 가라앉는다. | Es un sonido pequeño, cascado y precioso. Dentro de la caja, algo se asienta. | 那是一個細小、沙啞、動人的聲音。箱子裡，有什麼東西安定了下來。

room 6
title Dripping | 녹는 중 | Goteando | 在滴水
g: its dripping | 녹아서 떨어짐 | está goteando | 在滴水
g: one day left maybe | 하루 남았을 듯 | queda un día, quizá | 大概剩一天
in h
h: Then it is a tragedy, and I must change. | 그렇다면 비극이로구나. 옷을 갈아입어야겠어. | Entonces es una tragedia, y debo cambiarme. | 那這就是悲劇了，我得換套衣服。
? Pack it in your coldest fog. | 제일 차가운 안개로 감싸 둬요. | Envuélvela en tu niebla más fría. | 用你最冷的霧把它包起來。 +7g
  g: the february. good idea | 2월 안개. 좋은 생각 | la de febrero. buena idea | 二月的那罐。好主意
? Wear the silver, Torvane. | 은색 옷 입어요, 토르베인. | Póngase la plateada, Torvane. | 穿銀色那套吧，托爾雯。 +7h
  h: You read my soul. | 내 영혼을 읽었구나. | Me lees el alma. | 你看穿了我的靈魂。
end
[MSG;spc1_6_1_g]
[MSG;spc1_6_2_h]

room 7
title Lost property | 분실물 | Objetos perdidos | 遺失物
y: I found a mitten in the straw. It's very small. | 짚 속에서 벙어리장갑을 찾았어요. 아주 작아요. | He encontrado una manopla en la paja. Es muy pequeña. | 我在稻草裡找到一隻手套。好小。
in s
s: Then we are looking for a child with one cold hand. | 그렇다면 한 손이 시린 아이를 찾으면 되겠군요. | Entonces buscamos a un niño con una mano fría. | 那我們要找的是一個有隻手很冷的孩子。
? I'll knit the other one. | 나머지 한 짝은 제가 뜰게요. | Yo tejeré la otra. | 另一隻我來織。 +7y
  y: I've got green wool. It's all I've got. | 초록 털실이 있어요. 그것밖에 없어요. | Tengo lana verde. Es lo único que tengo. | 我有綠色毛線。只有這個。
? Check the school register. | 학교 명부를 확인해 봐요. | Mire el registro de la escuela. | 查查學校的名冊。 +7s
  s: I have it by heart, but I shall enjoy checking. | 다 외우고 있지만, 확인하는 즐거움은 누리겠습니다. | Me lo sé de memoria, pero disfrutaré comprobándolo. | 我都背起來了，不過我很樂意查一查。
end
[MSG;spc1_7_3_s]
[MSG;spc1_7_4_y]

room 7y
story Green wool | 초록 털실 | Lana verde | 綠色毛線
[Bg;greenhouse]
y: \std\y\0\1\m I used to write for snow too. For Gran's garden, so the bulbs would sleep. | \std\y\0\1\m 저도 예전엔 눈을 달라고 편지를 썼어요. 할머니 밭 구근들이 푹 잘 수 있게요. | \std\y\0\1\m Yo también escribía pidiendo nieve. Para el huerto de la abuela, para que durmieran los bulbos. | \std\y\0\1\m 我以前也寫信要過雪。為了奶奶的菜園，讓球根好好睡覺。
y: Could you hold the wool? You don't have to do anything. Just be on the other end. | 털실 좀 잡아 줄래요? 아무것도 안 해도 돼요. 그냥 반대쪽 끝에만 있어 줘요. | ¿Me sujetas la lana? No tienes que hacer nada. Solo estar en el otro extremo. | 可以幫我拿著毛線嗎？你什麼都不用做。只要在另一頭就好。

room 7j
story Above the chimneys | 굴뚝 위에서 | Sobre las chimeneas | 煙囪之上
[Bg;open_sky]
j: \std\j\0\2\m Every window's got somebody in it. I always work Christmas, you know. It's less obvious. | \std\j\0\2\m 창문마다 누가 있어. 나 크리스마스엔 늘 일해. 그러면 덜 티 나거든. | \std\j\0\2\m Cada ventana tiene a alguien dentro. Siempre trabajo en Navidad, ¿sabes? Así se nota menos. | \std\j\0\2\m 每扇窗裡都有人。我聖誕節都在工作，你知道嗎。這樣比較不明顯。
j: \exp\j\0\1 Don't tell the others I went quiet. | \exp\j\0\1 내가 조용해졌었다고 딴 사람들한테 말하지 마. | \exp\j\0\1 No les digas a los demás que me quedé callada. | \exp\j\0\1 別跟其他人說我安靜下來了。

room 7g
story February | 2월 | Febrero | 二月
[Bg;fog_cellar]
g: \std\g\0\0\m never snowed at home | \std\g\0\0\m 고향엔 눈 안 왔음 | \std\g\0\0\m en casa nunca nevaba | \std\g\0\0\m 老家從不下雪
g: only fog. i pretended | 안개뿐. 눈인 척했음 | solo niebla. yo fingía | 只有霧。我假裝那是雪

room 7s
story The register | 명부 | El registro | 名冊
[Bg;office]
s: \std\s\0\0\m Forty years of children, and I can tell you which of them lost a rainbow. | \std\s\0\0\m 사십 년 치 아이들이지만, 그중 누가 무지개를 잃어버렸는지 말씀드릴 수 있습니다. | \std\s\0\0\m Cuarenta años de niños, y puedo decirle cuál de ellos perdió un arcoíris. | \std\s\0\0\m 四十年來的孩子，我都說得出哪一個弄丟過彩虹。
s: None of them writes, naturally. One does not do it for that. | 물론 아무도 편지하지 않습니다. 그걸 바라고 하는 일은 아니니까요. | Ninguno escribe, claro. No se hace por eso. | 當然沒有一個寫信來。做這件事本來就不是為了這個。

room 8
title Decorations | 장식 | Adornos | 裝飾
h: The tree is up. I have hung it with small lightnings. | 트리를 세웠단다. 작은 번개들을 매달았지. | El árbol está puesto. Lo he adornado con rayitos. | 聖誕樹立好了。我掛上了小閃電。
in j
j: it BIT me | 그게 나 물었어!! | me ha MORDIDO | 它咬我！！
? It's magnificent. | 근사해요. | Es magnífico. | 太壯觀了。 +7h
  h: It is, isn't it? Do not water it. | 그렇지? 물은 주지 마라. | Lo es, ¿verdad? No lo riegues. | 對吧？別澆水。
? Show me your hand, Mirelka. | 손 좀 보여 줘요, 미렐카. | Enséñame la mano, Mirelka. | 讓我看看妳的手，米蕾卡。 +7j
  j: it's fine!! it's only glowing a bit!! | 괜찮아!! 살짝 빛나는 것뿐이야!! | ¡¡está bien!! ¡¡solo brilla un poco!! | 沒事！！只是有點發光而已！！
? Is that safe? | 그거 안전해요? | ¿Eso es seguro? | 那樣安全嗎？
  h: It is festive. | 축제 분위기란다. | Es festivo. | 那叫喜氣洋洋。
end
[MSG;spc1_8_1_h]
[MSG;spc1_8_2_j]

room 9
title The night watch | 밤샘 당번 | La guardia de noche | 守夜
g: ill sit with it | 내가 옆에 있을게 | yo me quedo con ella | 我來陪它
s: I have drawn up a rota. It has your name on it eight times. Regards, Corvin. | 당번표를 짰습니다. 드라브 이름이 여덟 번 들어갑니다. 코르빈 드림. | He hecho un cuadrante de turnos. Su nombre aparece ocho veces. Atentamente, Corvin. | 我排了值班表。你的名字出現了八次。柯爾文敬上。
? I'll bring biscuits down. | 비스킷 가지고 내려갈게요. | Bajaré galletas. | 我帶餅乾下去。 +7g
  g: the plain ones | 아무것도 안 든 걸로 | las normales | 要原味的
? Put me down for one, Corvin. | 저도 한 번 넣어 줘요, 코르빈 씨. | Apúnteme para un turno, Corvin. | 柯爾文，也排我一班。 +7s
  s: In ink? | 잉크로요? | ¿Con tinta? | 用墨水寫？
? Good night, both. | 두 분 다 잘 자요. | Buenas noches a los dos. | 兩位晚安。
  g: night | 잘 자 | buenas | 晚安
end
[MSG;spc1_9_1_s]
[MSG;spc1_9_2_g]

room 9h
story Under the tree | 트리 아래에서 | Bajo el árbol | 聖誕樹下
[Bg;lamp_room]
h: \std\h\0\0\m We did a winter opera once. The snow was torn-up programmes. | \std\h\0\0\m 한번은 겨울 오페라를 했단다. 눈은 찢은 공연 프로그램이었지. | \std\h\0\0\m Una vez hicimos una ópera de invierno. La nieve eran programas rotos. | \std\h\0\0\m 我們演過一齣冬季歌劇。雪是撕碎的節目單。
h: \exp\h\0\2 I swept it up every night and kept it. I have never told anybody that. | \exp\h\0\2 나는 밤마다 그걸 쓸어 모아 간직했단다. 이건 아무한테도 말한 적 없어. | \exp\h\0\2 La barría cada noche y la guardaba. Nunca se lo he contado a nadie. | \exp\h\0\2 我每晚都把它掃起來收好。這件事我從沒告訴過任何人。

room 10
title Crayon | 크레용 | Cera | 蠟筆
y: The label's turned up! Holmwyck was sitting on it. | 꼬리표를 찾았어요! 홈윅 선배님이 깔고 앉아 계셨어요. | ¡Ha aparecido la etiqueta! Holmwyck estaba sentado encima. | 吊牌找到了！霍姆威克一直坐在上面。
in h
h: Read it, man, I am expiring. | 읽어 봐, 이 사람아. 숨 넘어가겠다. | Léela, hombre, que me muero. | 快唸啊，我快斷氣了。
y: It says "For when Dad's boat comes in". There's no name. | "아빠 배가 돌아올 때를 위해"라고 적혀 있어요. 이름은 없어요. | Pone «Para cuando vuelva el barco de papá». No hay nombre. | 上面寫著「等爸爸的船回來時用」。沒有名字。
? Then we'll watch for the boat. | 그럼 그 배를 기다려요. | Entonces esperaremos al barco. | 那我們就等那艘船。 +7y
  y: I'll make a flask. | 보온병에 뭐 좀 담을게요. | Prepararé un termo. | 我去裝一壺熱飲。
? What a line. You should have written it. | 명대사네요. 토르베인이 썼어야 했는데. | Vaya frase. Debería haberla escrito usted. | 好一句台詞。應該由您來寫的。 +7h
  h: I am sick with envy. | 질투가 나서 속이 다 쓰리구나. | Me muero de envidia. | 我嫉妒得要命。
? Oh. | 아. | Oh. | 噢。
  y: Yes. That's what I said. | 네. 저도 그렇게 말했어요. | Sí. Eso mismo dije yo. | 對。我也是這麼說的。
end
[MSG;spc1_10_1_y]

room 11
title One boat out | 바다에 남은 배 한 척 | Un barco en el mar | 一艘船還在海上
s: One boat is still out: the Patience, with Mr Wick aboard. He has a daughter of six. | 배 한 척이 아직 바다에 있습니다. 윅 씨가 탄 페이션스호입니다. 여섯 살 딸이 있습니다. | Aún queda un barco en el mar: el Patience, con el señor Wick a bordo. Tiene una hija de seis años. | 還有一艘船在海上：威克先生搭的忍耐號。他有個六歲的女兒。
j: the strait's black as a boot. he won't find the harbour | 해협이 장화처럼 새까매. 항구를 못 찾을 거야 | el estrecho está negro como la boca del lobo. no encontrará el puerto | 海峽黑得像靴子一樣。他找不到港口的
s: Then we shall keep the lamp lit, whatever it does to the budget. | 그렇다면 예산이 어찌 되든 등불을 밝혀 두겠습니다. | Entonces mantendremos la lámpara encendida, le pese a quien le pese al presupuesto. | 那我們就讓燈一直亮著，不管預算會怎樣。
? I'll sign for the oil. | 기름값은 제가 서명할게요. | Yo firmo lo del aceite. | 燈油我來簽。 +7s
  s: You are a credit to the unpaid. | 무급 직원의 귀감이십니다. | Es usted un orgullo para el personal sin sueldo. | 您是無薪人員的楷模。
? Can you fly out at first light? | 동틀 녘에 날아갈 수 있어요? | ¿Puedes salir volando al amanecer? | 天一亮妳能飛出去嗎？ +7j
  j: ...over the sea? yes. YES. probably!! | ...바다 위로? 응. 응!! 아마도!! | ...¿sobre el mar? sí. SÍ. ¡¡probablemente!! | ……飛越海面？可以。可以！！大概吧！！
? Until tomorrow, then. | 그럼 내일 봐요. | Hasta mañana, entonces. | 那就明天見。
  s: Until tomorrow. Regards, all of us. | 내일 뵙겠습니다. 저희 모두 드림. | Hasta mañana. Atentamente, todos nosotros. | 明天見。全體同仁敬上。
end
[MSG;spc1_11_1_s]

room 11s
story Trimming the wick | 심지 다듬기 | Recortando la mecha | 修剪燈芯
[Bg;snowy_lighthouse]
s: \std\s\0\1\m I have spent thirty-nine Christmas Eves up here with a sandwich. | \std\s\0\1\m 저는 크리스마스이브를 서른아홉 번, 샌드위치 하나와 함께 여기서 보냈습니다. | \std\s\0\1\m He pasado treinta y nueve Nochebuenas aquí arriba con un sándwich. | \std\s\0\1\m 我在這上面過了三十九個平安夜，配一個三明治。
s: I find that I have made two this year. It must have been an oversight. | 그런데 올해는 두 개를 만들었군요. 실수였나 봅니다. | Veo que este año he hecho dos. Habrá sido un descuido. | 今年我發現自己做了兩個。一定是疏忽了。

calls spc1r download=spc

call 1_3_s
? Hello? | 여보세요? | ¿Diga? | 喂？
  s: Corvin speaking. I understand that there is a crate. | 코르빈입니다. 상자가 하나 있다고 들었습니다. | Le habla Corvin. Tengo entendido que hay una caja. | 我是柯爾文。聽說有個箱子。
? You rang? | 전화했어요? | ¿Me llamaba? | 你打來了？
  s: I did. I understand that there is a crate. | 그렇습니다. 상자가 하나 있다고 들었습니다. | Sí. Tengo entendido que hay una caja. | 是的。聽說有個箱子。
end
s: Kindly do not shake it. Regards, Corvin. | 부디 흔들지 마십시오. 코르빈 드림. | Tenga la bondad de no agitarla. Atentamente, Corvin. | 請勿搖晃。柯爾文敬上。

call 2_5_y
? Hello? | 여보세요? | ¿Diga? | 喂？
  y: Sorry. I only wanted to ask something silly. | 죄송해요. 그냥 바보 같은 걸 물어보고 싶어서요. | Perdona. Solo quería preguntarte una tontería. | 抱歉。我只是想問個傻問題。
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來了？
  y: Oh, you needn't have. It was something silly. | 아, 안 걸어도 됐는데. 바보 같은 거였어요. | Ay, no hacía falta. Era una tontería. | 啊，你不用回電的。只是個傻問題。
end
y: Do you think snow minds being walked on? I've always wondered. | 눈은 밟히는 게 싫을까요? 늘 궁금했어요. | ¿Crees que a la nieve le importa que la pisen? Siempre me lo he preguntado. | 你覺得雪會介意被人踩嗎？我一直很好奇。

call 5_7_j
? Hello? | 여보세요? | ¿Diga? | 喂？
  j: Was that TORVANE? I heard it from two thousand feet!! | 방금 그거 토르베인이야?! 고도 육백 미터에서도 들렸어!! | ¿¿Esa era TORVANE?? ¡¡La he oído desde seiscientos metros!! | 剛剛那是托爾雯嗎？！我在六百公尺高都聽到了！！
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來了？
  j: You missed it!! I heard Torvane from two thousand feet!! | 놓쳤구나!! 고도 육백 미터에서 토르베인 노래 들었어!! | ¡¡Te lo has perdido!! ¡¡He oído a Torvane desde seiscientos metros!! | 你錯過了！！我在六百公尺高聽到托爾雯了！！
end
j: My eyes have gone all runny. It's the altitude. | 눈물이 줄줄 나. 고도 때문이야. | Me lloran los ojos. Es la altitud. | 我眼睛一直流淚。是高度的關係。

call 7_9_g
? Hello? | 여보세요? | ¿Diga? | 喂？
  g: listen | 들어 봐 | escucha | 你聽
? You rang? | 전화했어요? | ¿Me llamabas? | 你打來了？
  g: its still going. listen | 아직 하고 있음. 들어 봐 | sigue. escucha | 還在響。你聽
end
g: thats snow. snoring | 눈임. 코 고는 소리 | eso es la nieve. roncando | 那是雪。在打呼

call 10_11_h
? Hello? | 여보세요? | ¿Diga? | 喂？
  h: My barometer, I have done a dreadful thing. | 나의 기압계야, 내가 끔찍한 짓을 저질렀단다. | Barómetro mío, he hecho algo terrible. | 我的氣壓計，我做了一件可怕的事。
? You rang? | 전화했어요? | ¿Me llamaba? | 你打來了？
  h: At last. I have done a dreadful thing. | 드디어 받는구나. 내가 끔찍한 짓을 저질렀단다. | Por fin. He hecho algo terrible. | 終於接了。我做了一件可怕的事。
end
h: I have forecast that the boat will be late. Let us pray that I am on form. | 배가 늦을 거라고 예보해 버렸어. 내 솜씨가 여전하길 빌자꾸나. | He pronosticado que el barco llegará tarde. Recemos para que esté en forma. | 我預報那艘船會遲到。祈禱我一如往常地失準吧。

texts spc_text_message

text spc1_1_y
y: A crate of snow has come. I've said good night to it from you. | 눈 상자가 왔어요. 그쪽 대신 잘 자라고 인사해 뒀어요. | Ha llegado una caja de nieve. Le he dado las buenas noches de tu parte. | 來了一箱雪。我替你跟它說了晚安。

text spc1_5_h
h: You missed my one quiet note. There may never be another. | 내 단 한 번의 조용한 음을 놓쳤구나. 다시는 없을지도 몰라. | Te has perdido mi única nota suave. Puede que no haya otra. | 你錯過了我唯一一個輕柔的音。可能不會再有了。

text spc1_6_g
g: snow is dripping. hurry | 눈 녹는 중. 서둘러 | la nieve gotea. date prisa | 雪在滴水。快點

text spc1_7_1_y
y: We found a mitten. I can't stop looking at it. | 벙어리장갑을 찾았어요. 자꾸 쳐다보게 돼요. | Hemos encontrado una manopla. No puedo dejar de mirarla. | 我們找到一隻手套。我一直忍不住看著它。

text spc1_7_2_s
s: One mitten, red, left, has been entered as evidence. Regards, Corvin. | 벙어리장갑 한 짝, 빨간색, 왼손용을 증거물로 등록했습니다. 코르빈 드림. | Una manopla, roja, izquierda, ha quedado registrada como prueba. Atentamente, Corvin. | 手套一隻，紅色，左手，已登記為證物。柯爾文敬上。

text spc1_8_j
j: DO NOT TOUCH THE TREE | 트리 절대 만지지 마!!! | NO TOQUES EL ÁRBOL | 別碰那棵樹！！！

text spc1_9_g
g: saved you a stool | 의자 맡아 뒀음 | te he guardado un taburete | 幫你留了張凳子

text spc1_10_h
h: The label is found, and it has undone me. Do read the minutes. | 꼬리표를 찾았는데, 그게 나를 무너뜨렸단다. 회의록을 꼭 읽어 보렴. | Ha aparecido la etiqueta, y me ha desarmado. Lee el acta, por favor. | 吊牌找到了，它讓我徹底崩潰。一定要看會議紀錄。

text spc1_11_j
j: there's a boat still out. can't sleep. you? | 아직 바다에 배가 한 척 있어. 잠이 안 와. 너는? | aún queda un barco en el mar. no puedo dormir. ¿y tú? | 還有一艘船在海上。我睡不著。你呢？

lines Text/profile profile_christmas
default_y_0: The leeks have little hats on. | 대파에 모자를 씌웠어요. | Los puerros llevan gorrito. | 韭蔥都戴上小帽子了。
default_j_0: HO HO UP!! | 호호, 위로!! | ¡¡JO JO ARRIBA!! | 呵呵，往上飛！！
default_g_0: festive | 축제 기분 | festivo | 過節中
default_s_0: Season's regards, Corvin. | 성탄 인사 드립니다. 코르빈 드림. | Felices fiestas. Atentamente, Corvin. | 佳節愉快。柯爾文敬上。
default_h_0: Outlook: tinsel. | 전망: 반짝이. | Pronóstico: espumillón. | 展望：金蔥閃閃。

texts spc_text_message_mc_answered

text spc1_1_2_g
g: it sighed again | 또 한숨 쉬었음 | ha vuelto a suspirar | 它又嘆氣了
g: i sighed back | 나도 쉬어 줌 | le he suspirado yo | 我也嘆回去

text spc1_2_1_j
j: Torvane's written the snow a SPEECH. it's longer than the snow | 토르베인이 눈한테 줄 연설문을 썼어!! 눈보다 길어 | Torvane le ha escrito un DISCURSO a la nieve. es más largo que la nieve | 托爾雯幫雪寫了一篇致詞！！比雪還長

text spc1_2_2_h
h: A green Christmas, my barometer. Say it with me, and believe it, for both our sakes. | 눈 없는 크리스마스란다, 나의 기압계야. 나를 따라 말하고, 믿으렴. 우리 둘을 위해서. | Una Navidad sin nieve, barómetro mío. Dilo conmigo, y créetelo, por el bien de los dos. | 今年聖誕不下雪，我的氣壓計。跟我一起說，然後相信它，為了我們倆。

text spc1_3_1_s
s: Dear {0}, I have found eleven ledgers that mention crayon. I have put out a third stool, for hope. Regards, Corvin. | {0} 님께. 크레용이 언급된 장부를 열한 권 찾았습니다. 희망을 위해 의자를 하나 더 내놓았습니다. 코르빈 드림. | A la atención de {0}: he encontrado once registros que mencionan la cera. He sacado un tercer taburete, por la esperanza. Atentamente, Corvin. | {0}台鑒：我找到十一本提到蠟筆的帳本。為了希望，我多擺了第三張凳子。柯爾文敬上。

text spc1_3_2_v
v: Tide turns at four. Might remember by then. | 네 시에 물때가 바뀌오. 그때쯤이면 생각날지도 모르지. | La marea cambia a las cuatro. Puede que para entonces me acuerde. | 四點轉潮。到時候也許就想起來了。

text spc1_4_1_y
y: Mrs Orrin has sent round a mince pie, in case we're angels. I didn't like to say. | 오린 부인이 민스파이를 보내셨어요. 혹시 우리가 천사일지도 모른다고요. 아니라고 말을 못 했어요. | La señora Orrin nos ha mandado un pastelito de frutas, por si somos ángeles. No me he atrevido a decirle que no. | 歐林太太送來一個百果餡餅，說萬一我們是天使呢。我不好意思跟她說不是。

text spc1_4_2_j
j: chimneys: 96. soot on me: ALL OF IT | 굴뚝 96개 돌았어. 검댕 묻은 데: 전부!! | chimeneas: 96. hollín encima: TODO | 煙囪數：96。身上的煤灰：全部！！

text spc1_5_1_s
s: Dear {0}, no glassware was harmed. I have entered the rehearsal in the accident book all the same, under "Unexpectedly lovely". Regards, Corvin. | {0} 님께. 깨진 유리그릇은 없습니다. 그래도 오늘 연습을 사고 기록부의 '뜻밖의 아름다움' 항목에 적어 두었습니다. 코르빈 드림. | A la atención de {0}: no ha sufrido daños ninguna pieza de cristalería. Aun así, he anotado el ensayo en el libro de incidencias, en «Inesperadamente precioso». Atentamente, Corvin. | {0}台鑒：沒有任何玻璃器皿受損。儘管如此，我仍將這次排練記入事故登記簿，歸在「意外地動人」一欄。柯爾文敬上。

text spc1_5_2_h
h: Do not tell anyone that it was quiet, my barometer. I have a reputation. | 조용했다고 아무한테도 말하지 마라, 나의 기압계야. 내게도 명성이란 게 있단다. | No le digas a nadie que fue bajito, barómetro mío. Tengo una reputación. | 別告訴任何人那很輕柔，我的氣壓計。我是有名聲要顧的。

text spc1_6_1_g
g: crate's in the cold corner | 상자 추운 구석에 둠 | caja en el rincón frío | 箱子放在冷角落
g: dripping slower | 덜 떨어짐 | gotea menos | 滴得慢了

text spc1_6_2_h
h: I have changed three times. Tragedy, then farce, then something in between with sequins. | 옷을 세 번 갈아입었단다. 비극, 소극, 그리고 그 사이 어디쯤의 반짝이 옷. | Me he cambiado tres veces. Tragedia, luego farsa, luego algo intermedio con lentejuelas. | 我換了三次衣服。悲劇、鬧劇，然後是介於兩者之間、綴滿亮片的那套。

text spc1_7_3_s
s: Dear {0}, the register gives four children of six. Three have both mittens. I am composing a tactful letter to the fourth. Regards, Corvin. | {0} 님께. 명부에 여섯 살 아이가 넷 있습니다. 셋은 장갑이 두 짝 다 있습니다. 넷째에게 보낼 편지를 조심스럽게 쓰는 중입니다. 코르빈 드림. | A la atención de {0}: el registro da cuatro niños de seis años. Tres tienen las dos manoplas. Estoy redactando una carta con mucho tacto para el cuarto. Atentamente, Corvin. | {0}台鑒：名冊上有四個六歲的孩子。其中三個的手套都是成對的。我正在斟酌措辭，寫信給第四個。柯爾文敬上。

text spc1_7_4_y
y: I've cast on. It's going to be green whatever happens, so I hope whoever it is likes green. | 코를 잡았어요. 어쨌든 초록색이 될 테니까, 누구든 초록색을 좋아하면 좋겠어요. | Ya he montado los puntos. Va a ser verde pase lo que pase, así que ojalá a quien sea le guste el verde. | 我起針了。不管怎樣都會是綠色的，希望那個孩子喜歡綠色。

text spc1_8_1_h
h: The tree has been fed, my barometer. One small lightning a day, and it stops biting. | 트리에게 밥을 줬단다, 나의 기압계야. 하루에 작은 번개 하나면 더는 물지 않지. | Ya le he dado de comer al árbol, barómetro mío. Un rayito al día y deja de morder. | 聖誕樹餵過了，我的氣壓計。一天一道小閃電，它就不咬人了。

text spc1_8_2_j
j: the bite's GLOWING. I'm using it as a torch | 물린 데가 빛나!! 손전등으로 쓰는 중 | el mordisco BRILLA. lo uso de linterna | 被咬的地方在發光！！我拿它當手電筒用

text spc1_9_1_s
s: Dear {0}, the rota is pinned up. Drav has initialled all eight of his watches and added a ninth. Regards, Corvin. | {0} 님께. 당번표를 붙였습니다. 드라브가 자기 당번 여덟 칸에 모두 서명하고, 아홉 번째를 더 적어 넣었습니다. 코르빈 드림. | A la atención de {0}: el cuadrante de guardias está colgado. Drav ha rubricado sus ocho guardias y ha añadido una novena. Atentamente, Corvin. | {0}台鑒：值班表已經貼出。德拉夫在自己的八個班次上都簽了名，還自己加了第九班。柯爾文敬上。

text spc1_9_2_g
g: it's asleep. i think | 잠들었음. 아마도 | se ha dormido. creo | 它睡了。大概
g: snoring or melting | 코 고는 건지 녹는 건지 | ronca o se derrite | 在打呼還是在融化

text spc1_10_1_y
y: I've read the label forty times. "For when Dad's boat comes in." The crayon's pressed so hard it's gone right through. | 꼬리표를 마흔 번은 읽었어요. "아빠 배가 돌아올 때를 위해." 크레용을 얼마나 꾹꾹 눌렀는지 뒷면까지 배어 나왔어요. | He leído la etiqueta cuarenta veces. «Para cuando vuelva el barco de papá». Apretó tanto la cera que ha traspasado el papel. | 那張吊牌我讀了四十遍。「等爸爸的船回來時用。」蠟筆壓得好用力，都透到背面了。

text spc1_11_1_s
s: Dear {0}, the lamp is lit. I have asked it to be particularly bright tonight, which is not a request the Regulations foresee. Regards, Corvin. | {0} 님께. 등불을 밝혔습니다. 오늘 밤은 특히 밝게 빛나 달라고 부탁했습니다. 규정에는 없는 요청입니다. 코르빈 드림. | A la atención de {0}: la lámpara está encendida. Le he pedido que brille especialmente esta noche, una petición que el Reglamento no contempla. Atentamente, Corvin. | {0}台鑒：燈已點亮。我請它今晚特別亮一些，這項請求規章上可沒有。柯爾文敬上。
