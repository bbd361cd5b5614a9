day 6

room 1 at=07:45 with=j,y,s
title A very small shower | 아주 작은 소나기 | Un chubasco muy pequeño | 一場很小的陣雨
[Bgm;y]
in you
j: EMERGENCY. Pellaro's sitting down | 비상!! 펠라로가 앉아 있어 | EMERGENCIA. Pellaro se ha sentado | 緊急狀況！！佩拉羅坐下來了
s: In working hours? | 근무 시간에 말입니까? | ¿En horario laboral? | 上班時間？
y: Mizzle rained in my tea. Only three drops. And I remembered a wheelbarrow. | 미즐이 제 찻잔에 비를 내렸어요. 딱 세 방울요. 그런데 외바퀴 수레가 생각났어요. | Mizzle ha llovido en mi té. Solo tres gotas. Y me he acordado de una carretilla. | 濛濛在我的茶裡下了雨。只有三滴。然後我想起了一台手推車。
y: It was green, and I was in it. Somebody was running, and making the noise of a bus. | 초록색이었고, 제가 거기 타고 있었어요. 누가 달리면서 버스 소리를 냈어요. | Era verde, y yo iba dentro. Alguien corría y hacía ruido de autobús. | 是綠色的，我坐在裡面。有人一邊跑，一邊學公車的聲音。
? Who was the bus? | 버스는 누구였어요? | ¿Quién era el autobús? | 誰是那台公車？ +6y
  y: Gran. She did the stops. "Rhubarb, anyone for Rhubarb." | 할머니요. 정류장 안내도 하셨어요. "이번 정류장은 대황, 대황 내리실 분." | La abuela. Anunciaba las paradas: «Ruibarbo, ¿alguien se baja en Ruibarbo?» | 是奶奶。她還會報站名：「大黃站到了，大黃站有人下車嗎？」
  y: That was the morning of the day. I've never had the morning before. | 그날 아침이었어요. 그날 아침은 한 번도 떠오른 적이 없었는데. | Era la mañana de aquel día. Nunca había recordado esa mañana. | 那是那天的早上。我從來沒想起過那個早上。
? Tip it away and make a fresh cup. | 그건 버리고 새로 한 잔 타요. | Tíralo y prepárate otro. | 倒掉，重泡一杯吧。 +3yb
  y: Yes. I'll put a saucer over this one. | 그래요. 이건 받침 접시로 덮어 둘게요. | Sí. A este le pondré un platillo encima. | 好。這杯我先用碟子蓋起來。
? Was the tea any good? | 차는 맛있었어요? | ¿Y el té estaba bueno? | 茶好喝嗎？
  y: A bit plummy. | 자두 맛이 좀 났어요. | Sabía un poco a ciruela. | 有點李子味。
end
s: It is well attested. Weather keeps whatever was going on underneath it. | 잘 알려진 현상입니다. 날씨는 그 아래에서 일어난 일을 고스란히 간직합니다. | Está bien documentado. El tiempo guarda todo lo que ocurría debajo de él. | 這有充分記載。天氣會留住它底下發生過的一切。
j: so the WHOLE DAY is in there?? and it's giving it to him in SIPS?? | 그럼 그날 하루가 통째로 거기 들어 있다고?? 그걸 한 모금씩 주고 있는 거야?? | ¿¿o sea que el DÍA ENTERO está ahí dentro?? ¿¿y se lo está dando a SORBITOS?? | 所以那一整天都在裡面？？它一小口一小口地還給他？？
y: I think it's trying not to frighten me. | 저를 겁주지 않으려고 애쓰는 것 같아요. | Creo que intenta no asustarme. | 我覺得它是怕嚇到我。
? It's gentle. I wonder who it gets that from. | 다정하네요. 누굴 닮았을까요. | Es delicada. Me pregunto de quién lo habrá sacado. | 它好溫柔。不知道是像誰。 +6y
  y: I couldn't say. | 글쎄요, 모르겠네요. | No sabría decirte. | 我也說不上來。
  j: [EMOTICON;love]
? Then it should stop. You were happy enough before. | 그럼 그만해야죠. 전에도 충분히 행복했잖아요. | Pues que pare. Antes eras bastante feliz. | 那它該停了。你以前也過得挺開心的。 +3yb
  y: I was, wasn't I? Or something very like it. | 그랬죠? 아니면 그거랑 아주 비슷한 거였거나. | Lo era, ¿verdad? O algo muy parecido. | 是吧？或者是很像開心的東西。
? Is there a form for this? | 이런 것도 서식이 있어요? | ¿Hay un impreso para esto? | 這種事有表格嗎？
  s: There is now. I have been up since five. | 이제는 있습니다. 다섯 시부터 일어나 만들었습니다. | Ahora sí. Llevo levantado desde las cinco. | 現在有了。我五點就起來做了。
end
s: I have written to Doctor Ansley, who attended the household, and to the plumber, about your ceiling. Both may as well come to the party. | 그 댁 주치의셨던 앤슬리 선생님께, 그리고 보호자님 천장 건으로 배관공에게 편지를 보냈습니다. 두 분 다 파티에 오시는 편이 좋겠지요. | He escrito al doctor Ansley, que atendía a la familia, y a la fontanera, por lo de su techo. Ya puestos, que vengan los dos a la fiesta. | 我寫了信給當年替那家人看診的安斯里醫生，也為了您家天花板寫給水管工。兩位不妨都來參加派對。
[Add;doctor]
[Add;plumber]
[MSG;y1_2_1_1_s]
[MSG;y1_2_1_2_j]

room 2 at=12:30 with=y,h late=s
title The chair | 의자 | La silla | 椅子
[Bgm;y]
in you
h: Lesson two. I am sitting in your chair. I have been sitting in it for an hour. What do you say? | 두 번째 수업. 나는 지금 네 의자에 앉아 있다. 벌써 한 시간째. 자, 뭐라고 할 테냐? | Segunda lección. Estoy sentada en tu silla. Llevo una hora en ella. ¿Qué me dices? | 第二課。我坐在你的椅子上，已經坐了一個小時。你要說什麼？
y: Would you like a cushion? | 방석 드릴까요? | ¿Te traigo un cojín? | 要不要坐墊？
h: [EMOTICON;angry]
in o
o: Ossric again, on Corvin's phone. Heard through the wall. He was the same at six. Came in for a currant bun, I gave him a plain by mistake, and he's ordered plain ever since so I shouldn't feel bad. | 오스릭이에요, 또 코르빈 씨 전화로. 벽 너머로 들었어요. 여섯 살 때도 똑같았지. 건포도빵 사러 왔는데 내가 실수로 그냥 빵을 줬거든. 그 뒤로 내가 미안해할까 봐 줄곧 그냥 빵만 시켜요. | Soy Ossric otra vez, con el teléfono de Corvin. Lo he oído por la pared. A los seis años era igual. Vino a por un bollo de pasas, le di uno normal por error, y desde entonces pide normal para que yo no me sienta mal. | 又是奧斯里克，用柯爾文的手機。隔著牆聽到了。他六歲時就這樣。來買葡萄乾麵包，我不小心給了原味的，結果他從此都點原味，免得我過意不去。
y: I've got to like them. | 이젠 좋아하게 됐어요. | Les he cogido el gusto. | 我後來也喜歡上了。
o: Twenty-five years, lad. | 이십오 년이다, 이 녀석아. | Veinticinco años, muchacho. | 二十五年了，小子。
? Pellaro, what bun do you actually want? | 펠라로, 진짜로 먹고 싶은 빵은 뭐예요? | Pellaro, ¿qué bollo quieres de verdad? | 佩拉羅，你真正想吃的是哪種麵包？ +6y
  y: Currant. Oh, currant. I think about them all the time. | 건포도빵요. 아, 건포도빵. 맨날 그 생각만 해요. | De pasas. Ay, de pasas. Pienso en ellos todo el rato. | 葡萄乾的。啊，葡萄乾的。我一天到晚都在想。
  o: I'm putting a tray in NOW. | 지금 당장 한 판 굽는다! | Meto una bandeja al horno AHORA MISMO. | 我現在就去烤一整盤！
? He was being kind. Leave him his plain buns. | 배려한 거잖아요. 그냥 빵 먹게 두세요. | Lo hacía por amabilidad. Déjale sus bollos normales. | 他是體貼。就讓他吃原味的吧。 +3yb
  o: Kind, aye. I'd sooner have known him, though. | 배려야 했지. 그래도 난 그 녀석 속을 알고 싶었어요. | Amable, sí. Pero habría preferido conocerlo de verdad. | 體貼是體貼。可我寧願真正了解他。
? Twenty-five years is a lot of buns. | 이십오 년이면 빵이 엄청 많겠네요. | Veinticinco años son muchos bollos. | 二十五年，那可是好多麵包。
  o: Seven thousand and some. | 칠천 개하고 조금 더. | Siete mil y pico. | 七千多個。
end
o: Your gran never had that trouble. She once sent back a sunrise. | 네 할머니는 그런 문제가 없으셨지. 해돋이를 반품하신 적도 있어. | Tu abuela nunca tuvo ese problema. Una vez devolvió un amanecer. | 你奶奶就沒這種毛病。她還退過一次日出。
y: She said it was showing off. | 너무 뽐낸다고 하셨대요. | Dijo que era un fanfarrón. | 她說那日出太愛現了。
out o
h: I am still in the chair, dear. I have put my feet on your seed catalogue. | 난 아직 의자에 있단다, 얘야. 네 씨앗 카탈로그 위에 발도 올려놨지. | Sigo en la silla, querido. He puesto los pies sobre tu catálogo de semillas. | 我還坐在椅子上喔，親愛的。我把腳擱在你的種子目錄上了。
? She's bending the page with the plums. | 자두 페이지가 구겨지고 있어요. | Te está doblando la página de las ciruelas. | 她壓到有李子的那頁了。 +6y
  y: Torvane, I'm so sorry, but that's my chair. | 토르베인, 정말 죄송한데요, 그건 제 의자예요. | Torvane, lo siento muchísimo, pero esa es mi silla. | 托爾雯，真的很抱歉，可是那是我的椅子。
  h: BRAVO! With an apology on the front like a cowcatcher, but BRAVO! \bs | 브라보! 기관차 범퍼처럼 사과를 앞에 달고 오긴 했지만, 브라보! \bs | ¡BRAVO! Con una disculpa delante como el quitapiedras de una locomotora, ¡pero BRAVO! \bs | 好極了！雖然前頭跟火車排障器似的掛著一句道歉，但是好極了！ \bs
? I'll buy you another chair. | 의자 하나 더 사 줄게요. | Te compro otra silla. | 我再買一張椅子給你。 +3yb
  y: Then there'd be one for Torvane and one for whoever comes next. | 그럼 토르베인 것 하나, 다음에 올 누군가 것 하나가 되겠네요. | Entonces habría una para Torvane y otra para el siguiente que llegue. | 那就會有一張給托爾雯，一張給下一個來的人。
? I have to go, my ceiling is dripping. | 저 가 봐야 해요, 천장에서 물이 새요. | Me tengo que ir, me gotea el techo. | 我得走了，我家天花板在滴水。
  h: Exit, pursued by a plumber. | 퇴장. 배관공에게 쫓기며. | Mutis, con una fontanera detrás. | 下場，水管工隨後追上。
end
[MSG;y1_2_2_1_h]
[MSG;y1_2_2_2_y]

room 3 at=17:15 with=g,y
title How to open a jar | 유리병 여는 법 | Cómo abrir un tarro | 怎麼打開罐子
[Bgm;y]
in you
y: Drav, can I ask you something? You've never opened yours. | 드라브, 하나 물어봐도 돼요? 드라브는 한 번도 안 열었잖아요. | Drav, ¿puedo preguntarte algo? Tú nunca has abierto el tuyo. | 德拉夫，可以問你一件事嗎？你從來沒打開過你的。
g: no | 안 열었음 | no | 沒有
y: Are you sorry? | 후회해요? | ¿Te arrepientes? | 你後悔嗎？
g: every day. bit | 매일. 조금 | cada día. un poco | 每天。一點
g: mine's fog. opens, it's gone | 내 건 안개. 열면 끝 | la mía es niebla. se abre, se va | 我的是霧。一開就沒了
g: yours came back. on foot | 네 건 돌아왔잖아. 걸어서 | la tuya volvió. a pie | 你的回來了。走回來的
y: It hasn't got feet. | 발도 없는데요. | No tiene pies. | 它又沒有腳。
g: and still | 그런데도 | y aun así | 就是說啊
? Twenty-two years, and it never stopped looking for you. | 이십이 년 동안 한 번도 당신 찾는 걸 멈추지 않았어요. | Veintidós años, y nunca dejó de buscarte. | 二十二年，它從沒停止找你。 +6y
  y: And I said "I don't know you". And it watered my end row. | 그런데 전 "난 널 몰라"라고 했어요. 그래도 끝 줄에 물을 줬고요. | Y yo le dije «no te conozco». Y me regó la última hilera. | 我卻對它說「我不認識你」。它還幫我澆了最後那一排。
? You don't owe a cloud anything. | 구름한테 빚진 건 없어요. | No le debes nada a una nube. | 你又不欠雲什麼。 +3yb
  y: No. I suppose you can't, legally. | 그렇죠. 법적으로는 그럴 수가 없겠네요. | No. Supongo que legalmente no se puede. | 也是。法律上應該不行吧。
? Drav, that was nearly a speech. | 드라브, 거의 연설이었어요. | Drav, eso ha sido casi un discurso. | 德拉夫，你剛剛差點就發表演說了。
  g: need to lie down | 누워야겠음 | necesito tumbarme | 我得躺一下
end
y: I had another sip at four o'clock. There was a man with a board on a pole. He'd a hammer, and he asked me to hold the nails. | 네 시에 한 모금 더 마셨어요. 막대기에 판자를 단 아저씨가 있었어요. 망치를 들고서, 저한테 못을 들고 있어 달라고 했어요. | A las cuatro tomé otro sorbo. Había un hombre con un cartel en un palo. Llevaba un martillo, y me pidió que le sujetara los clavos. | 四點鐘我又喝了一口。有個男人拿著釘在木桿上的牌子。他拿著鐵鎚，叫我幫他拿釘子。
g: and you held them | 그래서 들어 줬지 | y se los sujetaste | 你就幫他拿了
y: I passed them up one at a time. He said I was a great help. | 하나씩 건네 드렸어요. 큰 도움이 됐다고 하셨어요. | Se los fui pasando de uno en uno. Dijo que le había ayudado mucho. | 我一根一根遞給他。他說我幫了大忙。
? You helped put up the For Sale sign. Oh, Pellaro. | '매매' 팻말 다는 걸 도운 거네요. 아, 펠라로. | Ayudaste a poner el cartel de «Se vende». Ay, Pellaro. | 你幫忙掛上了「出售」的牌子。唉，佩拉羅。 +6y
  y: It's quite funny, really. | 사실 좀 웃기죠. | Tiene su gracia, la verdad. | 其實還蠻好笑的。
  y: It isn't, is it? Thank you for not laughing. I'd have joined in. | 안 웃기죠? 웃지 않아 줘서 고마워요. 웃었으면 저도 따라 웃었을 거예요. | No la tiene, ¿verdad? Gracias por no reírte. Me habría reído contigo. | 並不好笑，對吧？謝謝你沒笑。你要是笑了，我也會跟著笑。
? What a good boy you were. | 정말 착한 아이였네요. | Qué niño tan bueno eras. | 你真是個乖孩子。 +3yb
  y: Everyone said so. | 다들 그렇게 말했어요. | Eso decía todo el mundo. | 大家都這麼說。
? Was it straight? | 반듯하게 달렸어요? | ¿Quedó recto? | 掛得正嗎？
  y: Very. I held the level too. | 아주요. 수평계도 제가 들었거든요. | Rectísimo. También le sujeté el nivel. | 很正。水平儀也是我拿的。
end
g: he still sells houses | 그 사람 아직 집 팖 | todavía vende casas | 他還在賣房子
g: i sent him an invitation | 초대장 보냈음 | le mandé una invitación | 我寄了邀請函給他
y: DRAV. | 드라브!! | DRAV. | 德拉夫！！
g: capitals. progress | 느낌표. 발전했네 | mayúsculas. progresos | 驚嘆號。有進步
[Add;estateagent]
[MSG;y1_2_3_1_g]
[MSG;y1_2_3_2_y]

room 4 at=21:30 with=y,j
title The number nine bus | 9번 버스 | El autobús número nueve | 九路公車
[Bgm;y]
in you
y: I've been thinking I might go and look at Orchard Lane tomorrow. Not for any reason. I might need to park something. | 내일 과수원길에 한번 가 볼까 해요. 별 이유는 없어요. 뭘 주차해야 할 수도 있고요. | Estaba pensando en ir mañana a ver la calle del Huerto. Por nada en especial. Igual necesito aparcar algo. | 我在想，明天也許去果園巷看看。沒什麼特別原因。說不定我有東西要停。
j: you don't have a CAR | 너 차 없잖아!! | no tienes COCHE | 你又沒有車！！
y: I could take the wheelbarrow. | 외바퀴 수레를 가져가면 되죠. | Podría llevar la carretilla. | 我可以推手推車去。
j: it's ten minutes away. when did you last go | 걸어서 십 분 거리잖아. 마지막으로 간 게 언제야 | está a diez minutos. ¿cuándo fuiste por última vez? | 走路才十分鐘。你上次去是什麼時候
y: I go round by the gasworks. It's only three miles further. | 저는 가스 공장 쪽으로 돌아서 다녀요. 5킬로미터만 더 가면 돼요. | Yo doy la vuelta por la fábrica de gas. Solo son cinco kilómetros más. | 我都繞瓦斯廠那邊走。也才多五公里。
? I'll be in your pocket the whole way. | 가는 내내 주머니 속에 있을게요. | Iré en tu bolsillo todo el camino. | 一路上我都會在你的口袋裡。 +6y
  y: I'll take the string out, so you've room. | 그럼 노끈은 빼 둘게요. 자리가 넉넉하게요. | Sacaré el cordel, para que tengas sitio. | 那我把繩子拿出來，讓你有位子。
? Don't go. It can only hurt. | 가지 마요. 상처만 받을 거예요. | No vayas. Solo te hará daño. | 別去了。只會難過而已。 +3yb
  y: I expect you're right. I'll only go as far as the corner, with my eyes shut. | 맞는 말일 거예요. 모퉁이까지만, 눈 감고 갈게요. | Seguramente tengas razón. Solo iré hasta la esquina, con los ojos cerrados. | 你說得對吧。我只走到轉角，閉著眼睛。
? Take change for the machine. | 주차 요금 낼 동전 챙겨요. | Llévate monedas para la máquina. | 帶點零錢投機器。
  y: Good thinking. | 좋은 생각이에요. | Bien pensado. | 想得真周到。
end
j: I'll do air cover!! if you need to leave, take your hat off and I'll drop a sandbag on something | 내가 공중 엄호할게!! 빠져나와야 하면 모자를 벗어. 그럼 아무 데나 모래주머니를 떨어뜨릴게 | ¡¡yo te cubro desde el aire!! si necesitas irte, quítate el sombrero y suelto un saco de arena sobre algo | 我負責空中掩護！！想撤退就脫帽子，我就隨便往哪裡丟個沙包
y: What if it's just a car park? What if I stand there and don't feel anything at all? | 그냥 주차장이면 어떡하죠? 거기 서 있는데 아무것도 안 느껴지면요? | ¿Y si solo es un aparcamiento? ¿Y si me quedo allí de pie y no siento nada? | 要是那裡就只是個停車場呢？要是我站在那裡，什麼感覺都沒有呢？
? Then we'll have had a walk. You can't get this wrong. | 그럼 산책한 셈 치면 되죠. 이건 틀릴 수가 없는 일이에요. | Pues habremos dado un paseo. Esto no se puede hacer mal. | 那就當作散了個步。這件事沒有做錯這回事。 +6y
  y: I've never been told that before. It's like taking off boots. | 그런 말은 처음 들어 봐요. 장화를 벗는 기분이에요. | Nunca me habían dicho eso. Es como quitarse las botas. | 從沒人這樣跟我說過。像脫下靴子一樣輕鬆。
? That would be the best thing, really. | 사실 그게 제일 좋겠죠. | En realidad, eso sería lo mejor. | 其實那樣最好。 +3yb
  y: Yes. Fingers crossed for nothing. | 그렇죠. 아무 느낌도 없길 빌어야죠. | Sí. Crucemos los dedos para no sentir nada. | 也是。祈禱什麼都感覺不到吧。
? It's supposed to be quite a good car park. | 꽤 괜찮은 주차장이라던데요. | Dicen que es un aparcamiento bastante bueno. | 聽說是個還不錯的停車場。
  j: it won an AWARD | 상도 받았대!! | ganó un PREMIO | 還得過獎！！
end
j: oh and the postwoman's coming. she says she's been delivering your seed catalogues for years and wants to know how it ENDS | 아 그리고 우체부 아주머니도 온대. 몇 년째 네 씨앗 카탈로그를 배달해 왔는데 결말이 어떻게 되는지 알고 싶대!! | ah, y viene la cartera. dice que lleva años repartiéndote catálogos de semillas y quiere saber cómo ACABA | 對了，郵差也要來。她說幫你送種子目錄好多年了，想知道結局是什麼！！
[Add;postwoman]
[MSG;y1_2_4_1_y]

texts text_message

text y1_2_1_j
j: you missed it!! Pellaro remembered a WHEELBARROW. I know that doesn't sound big. it's BIG | 너 놓쳤어!! 펠라로가 외바퀴 수레를 기억해 냈어. 별거 아닌 것 같지? 엄청 큰 거야!! | ¡¡te lo has perdido!! Pellaro se ha acordado de una CARRETILLA. ya sé que no suena a mucho. es ENORME | 你錯過了！！佩拉羅想起了一台手推車。我知道聽起來沒什麼。但這很重大！！

text y1_2_2_y
y: Torvane has been in my chair since noon. I've taken her some lunch. I don't think I'm passing. | 토르베인이 정오부터 제 의자에 앉아 있어요. 점심을 갖다 드렸어요. 아무래도 전 낙제인 것 같아요. | Torvane lleva en mi silla desde mediodía. Le he llevado algo de comer. Creo que no estoy aprobando. | 托爾雯從中午就坐在我的椅子上。我幫她送了午餐。我想我大概不及格。

texts text_message_mc_answered

text y1_2_1_1_s
s: Dear {0}, I attach Form 31, Recollection (Unexpected). Question 4 asks, "By what were you conveyed?" I have left room for a bus. Regards, Corvin. | {0} 님께. 31호 서식, '예기치 않은 회상'을 첨부합니다. 4번 문항은 "무엇을 타고 이동하셨습니까?"입니다. 버스를 적을 칸도 넉넉히 남겨 두었습니다. 코르빈 드림. | A la atención de {0}: adjunto el impreso 31, Recuerdo (Imprevisto). La pregunta 4 dice: «¿En qué medio se desplazaba?». He dejado sitio para un autobús. Atentamente, Corvin. | {0}台鑒：隨函附上第三十一號表格「回憶（意外）」。第四題為「當時以何種方式移動？」。我已留足空間，可填公車。柯爾文敬上。

text y1_2_1_2_j
j: found a green wheelbarrow in the shed!! not THE one | 창고에서 초록색 외바퀴 수레 찾았어!! 그 수레는 아니지만 | ¡¡he encontrado una carretilla verde en el cobertizo!! no es LA carretilla | 我在倉庫找到一台綠色手推車！！不是那一台啦
j: but it's green and there's room for one Pellaro | 그래도 초록색이고 펠라로 하나는 들어가!! | pero es verde y cabe un Pellaro | 但它是綠的，還裝得下一個佩拉羅！！

text y1_2_2_1_h
h: I have risen from the chair at last, my barometer. He thanked me for keeping it warm. We have a long road ahead of us. | 드디어 의자에서 일어났단다, 나의 기압계야. 그 애는 의자를 데워 줘서 고맙다더구나. 갈 길이 멀어. | Por fin me he levantado de la silla, barómetro mío. Me ha dado las gracias por tenérsela calentita. Nos queda mucho camino. | 我終於從椅子上起來了，我的氣壓計。他還謝謝我幫他把椅子坐暖。我們的路還長著呢。

text y1_2_2_2_y
y: Ossric's left a currant bun on the counter with my name on it in icing. I keep walking past it. It's very well spelled. | 오스릭 씨가 계산대에 건포도빵을 하나 올려 두셨어요. 아이싱으로 제 이름까지 써서요. 자꾸 그 앞을 지나다니고 있어요. 철자가 아주 정확해요. | Ossric ha dejado en el mostrador un bollo de pasas con mi nombre escrito en glaseado. No paro de pasar por delante. Está muy bien escrito. | 奧斯里克在櫃台上留了一個葡萄乾麵包，上面用糖霜寫了我的名字。我已經從它旁邊走過好幾趟了。名字一個字都沒寫錯。

text y1_2_3_1_g
g: agent wrote back. he's coming | 중개인 답장 옴. 온대 | el agente contestó. viene | 仲介回信了。會來
g: asked what to bring | 뭘 가져오냐고 물음 | pregunta qué traer | 問要帶什麼

text y1_2_3_2_y
y: Drav said capitals were progress, so I've been practising. MINE. It looks very rude written down. | 드라브가 느낌표가 발전이라고 해서 연습하고 있어요. 내 거!! 써 놓고 보니 되게 무례해 보여요. | Drav dijo que las mayúsculas eran un progreso, así que estoy practicando. MÍO. Por escrito queda de muy mala educación. | 德拉夫說驚嘆號是進步，所以我在練習。我的！！寫出來看起來好沒禮貌。

text y1_2_4_1_y
y: I've laid out my good trousers for tomorrow. It's like packing for a holiday somewhere I used to live. | 내일 입을 좋은 바지를 꺼내 놨어요. 예전에 살던 곳으로 휴가 가려고 짐 싸는 기분이에요. | He dejado preparados los pantalones buenos para mañana. Es como hacer la maleta para irse de vacaciones a un sitio donde vivía antes. | 我把明天要穿的好褲子拿出來了。好像在收拾行李，要去以前住過的地方度假。
