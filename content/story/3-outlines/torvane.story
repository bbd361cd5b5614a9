route h TORVANE forks=7,8,10 guests=beekeeper,twins,shepherd,laundress,doctor,plumber,postwoman,teacher,bellringer,mender,fishwife,tubist

day 5
The thunder sheet | 천둥 철판 | La chapa del trueno | 打雷用的鐵皮
h: I have summoned your guests, in violet ink. Now attend. I was the thunder at the Royal Nimbra for nineteen seasons. | 네 손님들은 내가 보랏빛 잉크로 불러 모았다. 자, 잘 들어라. 나는 왕립 님브라 극장에서 열아홉 시즌 동안 천둥이었단다. | He convocado a tus invitados, con tinta violeta. Y ahora, atiende. Fui el trueno del Real Nimbra durante diecinueve temporadas. | 我已用紫羅蘭色墨水召集了你的賓客。現在，仔細聽好。我在皇家寧布拉劇院當了十九季的雷聲。
h: One night I said, "There will be a real one, and it will take the roof." They laughed. It took the roof. | 어느 밤 내가 말했지. "진짜 천둥이 칠 거야. 지붕이 날아갈 거야." 다들 웃었어. 지붕이 날아갔단다. | Una noche dije: «Habrá uno de verdad, y se llevará el tejado». Se rieron. Se llevó el tejado. | 有一晚我說：「會有一場真的雷雨，屋頂會被掀掉。」他們都笑了。結果屋頂真的被掀了。
? Saying it didn't make it happen. | 말했다고 그 일이 일어난 건 아니에요. | Decirlo no hizo que pasara. | 說出來不代表是您讓它發生的。 +30h
  h: So I am told. But I said it so WELL. | 다들 그러더구나. 하지만 내가 그걸 너무나 '잘' 말했거든. | Eso me dicen. Pero lo dije TAN BIEN. | 大家都這麼說。可是我說得那麼「好」。
? What power! You must never be right again. | 대단한 힘이네요! 다시는 맞히면 안 되겠어요. | ¡Qué poder! No debe volver a acertar nunca. | 好厲害的力量！您千萬不能再說中了。 +14hb
  h: At last, somebody who takes me seriously. | 드디어 나를 진지하게 받아 주는 사람이 나타났구나. | Por fin, alguien que me toma en serio. | 終於有人把我當一回事了。
? Was it insured? | 보험은 들어 있었어요? | ¿Estaba asegurado? | 有保險嗎？
end

day 6
The code | 암호 | La clave | 暗號
j: the fishermen just turn her forecast UPSIDE DOWN. it's the most accurate one in the WORLD | 어부들은 그냥 토르베인 예보를 거꾸로 뒤집어 본대!! 그게 세상에서 제일 정확한 예보래!! | los pescadores simplemente le dan la VUELTA a su pronóstico. es el más exacto del MUNDO | 漁夫們只要把她的預報反過來看就好！！那是全世界最準的預報！！
h: They do what? | 뭘 한다고? | ¿Que hacen QUÉ? | 他們怎樣？
? You've been keeping them safe all along. | 여태 그분들을 지켜 오신 거네요. | Los ha estado protegiendo todo este tiempo. | 原來您一直在保護他們。 +30h
  h: Thirty years of lying, and I have been USEFUL. I could spit. | 삼십 년을 거짓말했는데, 그게 '쓸모'가 있었다니. 침이라도 뱉고 싶구나. | Treinta años mintiendo, y resulta que he sido ÚTIL. Me dan ganas de escupir. | 說了三十年謊，結果我竟然「有用」。我真想吐口水。
? Then mix in some true ones, to fox them. | 그럼 맞는 예보도 좀 섞어서 헷갈리게 하세요. | Pues mezcle algunos verdaderos, para despistarlos. | 那就摻幾個真的進去，讓他們摸不著頭緒。 +14hb
  h: Chaos! Then nothing can be laid at my door. | 혼돈이로구나! 그러면 아무것도 내 탓이 될 수 없지. | ¡El caos! Así no se me podrá culpar de nada. | 一片混亂！這樣什麼都怪不到我頭上了。
? Does it work for horses? | 경마에도 통해요? | ¿Funciona con los caballos? | 賭馬也適用嗎？
end

day 7
A small truth | 작은 진실 | Una pequeña verdad | 一句小小的真話
s: Torvane is to attempt one correct statement. I have moved the breakables. Regards, Corvin. | 토르베인이 정확한 발언을 하나 시도할 예정입니다. 깨지기 쉬운 물건은 치워 두었습니다. 코르빈 드림. | Torvane va a intentar una afirmación correcta. He retirado los objetos frágiles. Atentamente, Corvin. | 托爾雯將嘗試說出一句正確的話。易碎物品我已移開。柯爾文敬上。
h: It is. At present. Somewhat. Cloudy. | 현재. 날씨는. 다소. 흐리다. | Está. En este momento. Algo. Nublado. | 目前。天氣。有點。多雲。
? And look, the roof is still on. | 보세요, 지붕은 아직 멀쩡해요. | Y mire, el tejado sigue en su sitio. | 您看，屋頂還好好的。 +30h
  h: So it is. How insulting. How lovely. | 정말 그렇구나. 모욕적이야. 사랑스럽기도 하고. | Es verdad. Qué insulto. Qué delicia. | 還真的是。真是侮辱。真是美好。
? Take it back, quick! | 얼른 취소하세요! | ¡Retírelo, rápido! | 快收回！ +14hb
  h: HEATWAVE! Oh, that was close. | 폭염!! 아, 큰일 날 뻔했다. | ¡OLA DE CALOR! Uf, ha faltado poco. | 熱浪！！呼，好險。
? Is it? I haven't looked. | 그래요? 안 봤는데요. | ¿Sí? No he mirado. | 是嗎？我沒看。
end

day 8
The Royal Nimbra | 왕립 님브라 극장 | El Real Nimbra | 皇家寧布拉劇院
h: I went to see the old place. There are jackdaws in the gods. The caretaker knew me, and he wept. | 옛 극장에 가 보았단다. 꼭대기 객석에 갈까마귀들이 살고 있더구나. 관리인이 나를 알아보고는 울었어. | Fui a ver el viejo teatro. Hay grajillas en el gallinero. El conserje me reconoció, y lloró. | 我去看了那座老劇院。頂層樓座住滿了寒鴉。管理員認出我，哭了。
h: He says that forty people stayed at home that night, because of what I said. | 그날 밤 내 말 때문에 마흔 명이 집에 있었다는구나. | Dice que cuarenta personas se quedaron en casa aquella noche por lo que yo dije. | 他說那天晚上，有四十個人因為我的話待在家裡。
? Forty people who weren't under the roof. | 지붕 밑에 없었던 마흔 명이네요. | Cuarenta personas que no estaban bajo el tejado. | 四十個沒待在屋頂下的人。 +30h
  h: I had only ever counted the ones who laughed. | 나는 여태 웃은 사람들만 세고 있었구나. | Yo solo había contado a los que se rieron. | 我一直只數了那些笑的人。
? Stay there. It's where you were great. | 거기 계세요. 당신이 위대했던 곳이잖아요. | Quédese allí. Es donde fue grande. | 就待在那裡吧。那是您曾經偉大的地方。 +36hb
  h: My dressing room has hardly any trees in it. | 내 분장실엔 나무도 거의 안 자랐구나. | Mi camerino apenas tiene árboles dentro. | 我的化妝間裡幾乎沒長什麼樹。
? Jackdaws are very clever. | 갈까마귀는 아주 영리하대요. | Las grajillas son muy listas. | 寒鴉很聰明喔。
end

day 9
The glass is falling | 기압이 떨어진다 | Baja el barómetro | 氣壓下降
g: barometer's dropping. big one | 기압 떨어짐. 큰 거 옴 | baja el barómetro. viene uno gordo | 氣壓在降。大的要來
h: I know. I have known since Sunday, in my back teeth. It comes with the Turning Wind, and the fleet will be out. | 안다. 일요일부터 어금니로 느끼고 있었지. 돌이바람과 함께 올 거다. 그런데 어선들은 바다에 나가 있을 테고. | Lo sé. Lo sé desde el domingo, en las muelas. Llega con el Viento de Vuelta, y la flota estará fuera. | 我知道。從星期天起我的臼齒就知道了。它會跟著回轉風一起來，而船隊會在海上。
? Then they need to hear it from you, the right way up. | 그럼 당신 입으로, 똑바로 들어야 해요. | Entonces tienen que oírlo de usted, del derecho. | 那他們得從您口中聽到，而且是正著說。 +30h
  h: And they will turn it over, and sail. Unless I make them believe me. | 그리고 그들은 그걸 뒤집어서 출항하겠지. 내가 믿게 만들지 않는 한. | Y le darán la vuelta, y zarparán. A menos que consiga que me crean. | 然後他們會把它反過來，照樣出海。除非我讓他們相信我。
? Say nothing. Then it can't be your fault. | 아무 말도 하지 마세요. 그럼 당신 탓이 아니죠. | No diga nada. Así no será culpa suya. | 什麼都別說。這樣就不是您的錯。 +35hb
  h: A tacet. I have never tried one. | '타체트'로구나. 한 번도 해 본 적이 없는데. | Un tacet. Nunca lo he probado. | 休止不奏。我從沒試過。
? Perhaps it's toothache. | 그냥 치통일지도 몰라요. | A lo mejor es dolor de muelas. | 也許只是牙痛。
end

day 10
Door to door | 집집마다 | Puerta a puerta | 挨家挨戶
h: I have been to eleven cottages without my earrings. I said, "This is not a performance." My voice is quite small, it turns out. | 귀걸이를 빼고 오두막 열한 채를 돌았단다. "이건 공연이 아닙니다"라고 했지. 알고 보니 내 목소리는 꽤 작더구나. | He ido a once casitas sin mis pendientes. Dije: «Esto no es una función». Resulta que mi voz es bastante pequeña. | 我沒戴耳環，走了十一戶人家。我說：「這不是表演。」原來我的聲音其實很小。
? It's the best I've ever heard you. | 제가 들어 본 당신 목소리 중에 최고예요. | Es lo mejor que le he oído nunca. | 這是我聽過您最好的一次。 +30h
  h: They are hauling up the boats, my barometer. Look at them. | 배들을 끌어올리고 있구나, 나의 기압계야. 저것 좀 봐. | Están subiendo los barcos, barómetro mío. Míralos. | 他們在把船拖上岸了，我的氣壓計。你看。
? Put the earrings back on. Nobody wants small. | 귀걸이 다시 하세요. 작은 목소리는 아무도 안 원해요. | Vuelva a ponerse los pendientes. Nadie quiere algo pequeño. | 把耳環戴回去吧。沒人想要小聲的。 +35hb
  h: No. No, they never did. BALMY, with ZEPHYRS! | 그래. 그래, 원한 적이 없었지. 화창하고, 산들바람!! | No. No, nunca lo quisieron. ¡TEMPLADO, con CÉFIROS! | 對。對，從來沒人要過。溫暖宜人，微風徐徐！！
? Eleven is a good many. | 열한 채면 꽤 많네요. | Once son unas cuantas. | 十一戶不少呢。
end

day 11
The last forecast | 마지막 예보 | El último pronóstico | 最後的預報
h: Islanders. Tonight: a westerly gale at nine, clearing by midnight. Stars to follow. | 섬 주민 여러분. 오늘 밤: 아홉 시에 서쪽에서 강풍, 자정까지 갬. 이어서 별. | Isleños. Esta noche: temporal del oeste a las nueve, despejando hacia medianoche. Después, estrellas. | 各位島民。今晚：九點起西風強風，午夜前轉晴。隨後有星星。
s: Torvane, that is what the barometer says. | 토르베인, 그건 기압계가 말하는 그대로입니다. | Torvane, eso es lo que dice el barómetro. | 托爾雯，這跟氣壓計說的一模一樣。
h: I know, dear. I have always known. I thought that I might try being believed. | 알아, 이 사람아. 늘 알았지. 한번쯤 믿음을 받아 볼까 했을 뿐이야. | Lo sé, querido. Siempre lo he sabido. Pensé que podía probar a que me creyeran. | 我知道，親愛的。我一直都知道。我只是想試試被人相信的滋味。
? I believe you. | 전 믿어요. | Yo la creo. | 我相信您。 ++h
  h: Then bring a coat, my barometer. | 그럼 외투를 챙겨라, 나의 기압계야. | Entonces trae abrigo, barómetro mío. | 那就帶件外套吧，我的氣壓計。
? How does it feel? | 기분이 어때요? | ¿Qué se siente? | 感覺如何？ ++h
  h: Like a first night. I may be sick in the fire bucket. | 첫 공연 날 같구나. 소방 양동이에 토할지도 모르겠다. | Como una noche de estreno. Puede que vomite en el cubo de incendios. | 像首演之夜。我可能會吐在消防桶裡。
end
s: Doors at noon, and ten witnesses, so finish your letters. Regards, Corvin. | 정오에 문을 엽니다. 증인은 열 명이니, 편지를 마무리해 주십시오. 코르빈 드림. | Abrimos a mediodía, y hacen falta diez testigos, así que termine sus cartas. Atentamente, Corvin. | 中午開門，需要十位見證人，請把信寫完。柯爾文敬上。

ending b1
The oracle | 신탁 | El oráculo | 神諭
[Bg;torvane_forecast]
h: If what I say comes true, I had better say nothing that could. Tomorrow: marmalade. | 내가 한 말이 이루어진다면, 이루어질 수 있는 말은 아예 안 하는 게 낫겠지. 내일: 마멀레이드. | Si lo que digo se cumple, más vale que no diga nada que pueda cumplirse. Mañana: mermelada. | 如果我說的話會成真，那我最好只說不可能成真的話。明天：柑橘果醬。
> It cannot even be turned upside down. The fishermen buy a radio. | 그건 뒤집어 볼 수조차 없다. 어부들은 라디오를 산다. | Ni siquiera se le puede dar la vuelta. Los pescadores se compran una radio. | 這連反過來看都沒辦法。漁夫們買了台收音機。

ending b1r
A thin house | 텅 빈 객석 | Poco público | 觀眾稀落
[Bg;lamp_room]
h: \std\h\0\0\m One can play to a hostile audience, dear, but not to one that is looking for its gloves. | \std\h\0\0\m 적대적인 관객 앞에서도 연기는 할 수 있단다, 얘야. 하지만 장갑을 찾고 있는 관객 앞에서는 못 하지. | \std\h\0\0\m Se puede actuar ante un público hostil, cielo, pero no ante uno que está buscando sus guantes. | \std\h\0\0\m 面對充滿敵意的觀眾還能演，親愛的，但面對忙著找手套的觀眾就不行了。
> She locks the drawer, and forecasts snow. It is a beautiful day, and she goes in out of it. | 그녀는 서랍을 잠그고 눈을 예보한다. 화창한 날인데도 그녀는 안으로 들어가 버린다. | Cierra el cajón con llave y pronostica nieve. Hace un día precioso, y ella se mete dentro. | 她鎖上抽屜，預報下雪。那天天氣很好，她卻躲進了屋裡。

ending b2
The dressing room | 분장실 | El camerino | 化妝間
[Bg;lighthouse_night]
> She gives the third act every night, to the jackdaws. You are in row C, under an umbrella. | 그녀는 매일 밤 갈까마귀들에게 3막을 공연한다. 당신은 C열에서 우산을 쓰고 앉아 있다. | Cada noche representa el tercer acto para las grajillas. Tú estás en la fila C, bajo un paraguas. | 她每晚都為寒鴉演出第三幕。你坐在C排，撐著傘。
h: \std\h\0\0\m Was I wonderful? Say it again. It need never be tomorrow, here. | \std\h\0\0\m 나 멋졌니? 다시 말해 다오. 여기선 내일이 안 와도 된단다. | \std\h\0\0\m ¿Estuve maravillosa? Dilo otra vez. Aquí no tiene por qué llegar nunca el mañana. | \std\h\0\0\m 我精彩嗎？再說一次。在這裡，明天永遠不必到來。

ending b3
Zephyrs | 산들바람 | Céfiros | 微風徐徐
[Bg;harbour]
> Half the fleet does not know which way up to take her. The lifeboat gets them all home, but not the boats. | 어선단의 절반은 그녀의 예보를 어느 쪽으로 읽어야 할지 모른다. 구명정이 사람들은 모두 데려오지만, 배들은 돌아오지 못한다. | La mitad de la flota no sabe de qué lado tomarla. El bote salvavidas los trae a todos a casa, pero no a los barcos. | 半數船隊不知道該把她的預報正著看還是反著看。救生艇把所有人都救回家了，船卻沒能回來。
h: \std\h\0\0\m I have resigned. I was right again, you see, and I did not even have the courage to be it aloud. | \std\h\0\0\m 사직했단다. 또 맞혔거든. 그런데 그걸 소리 내어 말할 용기조차 없었어. | \std\h\0\0\m He dimitido. Volví a acertar, ¿sabes?, y ni siquiera tuve el valor de acertar en voz alta. | \std\h\0\0\m 我辭職了。你看，我又說中了，而我連大聲說出來的勇氣都沒有。

ending b2r
Prompt corner | 프롬프터 자리 | La concha del apuntador | 提詞席
[Bg;harbour]
h: \std\h\0\0\m I dried, at the twelfth cottage. I looked to the wings for you, and there was a water butt. | \std\h\0\0\m 열두 번째 오두막에서 대사가 막혔단다. 무대 옆을 보며 너를 찾았는데, 빗물통만 있더구나. | \std\h\0\0\m Me quedé en blanco en la duodécima casita. Te busqué entre bastidores, y había un bidón de agua. | \std\h\0\0\m 到第十二戶時我忘詞了。我往側台找你，那裡只有一個雨水桶。
> Corvin puts up a gale notice instead. It does the job. She never mentions it, or anything else that is true. | 대신 코르빈이 강풍 경보를 붙인다. 그걸로 충분하다. 그녀는 그 일을, 그리고 그 밖의 어떤 진실도 다시는 입에 올리지 않는다. | Corvin cuelga un aviso de temporal en su lugar. Cumple su función. Ella nunca lo menciona, ni nada más que sea verdad. | 柯爾文改貼了一張強風警報。效果一樣。她再也沒提起這件事，也沒再說過任何真話。

ending normal
Stars to follow | 이어서 별 | Después, estrellas | 隨後有星星
[Bg;lighthouse_night]
> The gale comes at nine and finds every boat ashore. There are too few witnesses, so it takes her old storm away with it. | 아홉 시에 강풍이 불어오지만 배는 모두 뭍에 올라와 있다. 증인이 모자라서, 강풍은 그녀의 옛 폭풍을 함께 싣고 간다. | El temporal llega a las nueve y encuentra todos los barcos en tierra. Hay muy pocos testigos, así que se lleva consigo su vieja tormenta. | 九點強風到來，所有船都已上岸。見證人太少，於是風把她那場舊暴風雨也一起帶走了。
h: \std\h\0\0\m There goes my third act. Well, it was too long. And look, dear. Stars. As advertised. | \std\h\0\0\m 내 3막이 저렇게 가는구나. 뭐, 너무 길긴 했지. 그리고 봐라, 얘야. 별이다. 예고한 대로. | \std\h\0\0\m Ahí va mi tercer acto. Bueno, era demasiado largo. Y mira, cielo. Estrellas. Como se anunciaba. | \std\h\0\0\m 我的第三幕就這樣走了。嗯，反正它太長了。你看，親愛的。星星。如預告所言。

ending good
The third act | 3막 | El tercer acto | 第三幕
[Bg;lamp_room]
h: \std\h\0\1\m It is mine. I did not make it, I only saw it coming, and I have been sorry for thirty years for having eyes. | \std\h\0\1\m 이건 내 것이다. 내가 만든 게 아니야. 오는 걸 봤을 뿐이지. 그리고 삼십 년 동안, 볼 수 있는 눈을 가진 게 미안했단다. | \std\h\0\1\m Es mía. Yo no la provoqué, solo la vi venir, y llevo treinta años lamentando tener ojos. | \std\h\0\1\m 它是我的。不是我造成的，我只是看見它來了，而我為了自己長了眼睛，懊悔了三十年。
> \dis\h She opens the drawer. The last roll of thunder goes twice round the lamp, and resolves, at long last, into the major. | \dis\h 그녀가 서랍을 연다. 마지막 천둥소리가 등불 주위를 두 바퀴 돌더니, 마침내 장조로 해결된다. | \dis\h Abre el cajón. El último redoble de trueno da dos vueltas alrededor de la linterna y, por fin, resuelve en mayor. | \dis\h 她打開抽屜。最後一陣雷聲繞著燈轉了兩圈，終於解決成大調。
[Bg;lighthouse_night]
h: \std\h\0\1\m Tomorrow will be mild, with nothing much happening. I hope that you will spend it with me. | \std\h\0\1\m 내일은 포근하고, 별일 없겠다. 그 하루를 나와 함께 보내 주면 좋겠구나. | \std\h\0\1\m Mañana será templado, sin que pase gran cosa. Espero que lo pases conmigo. | \std\h\0\1\m 明天天氣溫和，不會發生什麼大事。希望你能和我一起度過。
[PlayGoodEndingMovie;h]

texts text_message

text h2_2_1_s
s: Dear {0}, the glass is falling and Torvane has gone quiet. I do not care for either. Regards, Corvin. | {0} 님께. 기압이 떨어지고 있고, 토르베인은 조용해졌습니다. 어느 쪽도 마음에 들지 않습니다. 코르빈 드림. | A la atención de {0}: el barómetro baja y Torvane se ha quedado callada. No me gusta ninguna de las dos cosas. Atentamente, Corvin. | {0}台鑒：氣壓正在下降，托爾雯也變得沉默。兩者我都不樂見。柯爾文敬上。
