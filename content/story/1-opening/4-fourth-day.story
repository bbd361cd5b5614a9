script c13 key=COMMON1_3 absent=ca13 present=cp13 route=c1 group=COMMON1_3 download=c1

room 1 at=02:00 call=1_12_j with=g,j
title Butter | 버터 | Mantequilla | 奶油
[Bgm;g]
in you
g: she's out | 빠져나옴 | ya salió | 她出來了
j: I smell like a croissant and I can't sleep | 온몸에서 크루아상 냄새 나고 잠도 안 와 | huelo a cruasán y no puedo dormir | 我全身可頌味，睡不著
j: Drav, if you could hand something in and never feel it again. would you | 드라브, 뭔가를 맡기고 다시는 안 느낄 수 있다면. 맡길 거야? | Drav, si pudieras entregar algo y no volver a sentirlo nunca. ¿lo harías? | 德拉夫，如果能把某樣東西交出去，從此再也感覺不到。你會嗎
g: came here to. nineteen years ago | 그러려고 왔었지. 십구 년 전에 | vine a eso. hace diecinueve años | 就是為這來的。十九年前
g: got as far as the counter | 창구 앞까지 갔음 | llegué hasta el mostrador | 走到了櫃檯前
j: and?? | 그래서?? | ¿¿y?? | 然後呢？？
g: asked for a job instead | 대신 일자리 달라고 함 | pedí trabajo en su lugar | 結果改問有沒有缺人
? I'm glad you kept it. | 간직해서 다행이에요. | Me alegro de que lo conservaras. | 還好你留著它。 ++y +g
  g: some nights so am i | 어떤 밤엔 나도 그래 | algunas noches yo también | 有些晚上，我也這麼想
? Would you, Mirelka? | 미렐카는요? | ¿Y tú, Mirelka? | 米蕾卡，妳呢？ ++j
  j: the race? I got halfway over and the wind just... left. six hours in the sea in a basket | 그 경주? 반쯤 건넜는데 바람이 그냥... 가 버렸어. 바구니째로 바다에서 여섯 시간 | ¿la carrera? iba por la mitad y el viento se... fue. seis horas en el mar dentro de una cesta | 那場比賽？飛到一半，風就這樣……走了。我坐在吊籃裡在海上泡了六個小時
  j: no. it's MINE. I just wish it was smaller | 아니. 그건 내 거야!! 좀 작았으면 좋겠을 뿐 | no. es MÍO. solo quisiera que fuera más pequeño | 不要。那是我的！！只希望它小一點
? best wrong turn ever | 인생 최고의 헛걸음이네요 | el mejor error de tu vida | 史上最棒的走錯路 ++g
  g: decent pension | 연금 괜찮음 | buena pensión | 退休金不錯
end
j: what about you, Keeper. you never say if YOU'RE fine | 보호자는 어때. 자기가 괜찮은지는 한 번도 말 안 하잖아!! | ¿y tú qué, custodia? nunca dices si TÚ estás bien | 那你呢，保管員。你從來不說「你自己」好不好！！
? I'm better since a cloud moved in. | 구름이 이사 온 뒤로 나아졌어요. | Estoy mejor desde que se mudó una nube. | 自從雲搬進來，我好多了。 ++y
  m: No rainfall. | 강우 없음. | Sin lluvia. | 無降雨。
? I'm having the time of my life. | 인생 최고의 시간을 보내는 중이에요. | Me lo estoy pasando en grande. | 我正過著人生最精彩的日子。 ++j
  m: No rainfall. | 강우 없음. | Sin lluvia. | 無降雨。
? adequate | 그럭저럭 | pasable | 還行 ++g
  g: [EMOTICON;happy]
end
g: sleep. both of you | 자. 둘 다 | a dormir. los dos | 睡吧。你們兩個
[MSG;c1_3_1_1_j]
[MSG;c1_3_1_2_g]

room 2 at=09:15 with=y,s,h
title Mizzle goes out | 미즐의 외출 | Mizzle sale de paseo | 濛濛出門了
[Bgm;y_fun]
in you
m: Notice. Item 4471 left the Keeper's kitchen at dawn by the cat flap. It is approaching the lighthouse. | 알림. 4471번 물품이 새벽에 고양이 문으로 보호자 댁 부엌을 나섰습니다. 등대에 접근 중입니다. | Aviso. El objeto 4471 salió de la cocina de la custodia al amanecer por la gatera. Se aproxima al faro. | 通知。4471號物品於清晨經貓門離開保管員家廚房，正接近燈塔。
h: Exactly as I failed to predict! | 내가 예보하지 못한 그대로구나! | ¡Tal y como no lo predije! | 完全如我沒預報到的那樣！
y: It's here! It's at the greenhouse door. Hello. Oh, you're smaller than your picture. | 왔어요! 온실 문 앞에 있어요. 안녕. 어머, 사진보다 작구나. | ¡Está aquí! En la puerta del invernadero. Hola. Anda, eres más pequeña que en la foto. | 它來了！就在溫室門口。你好。哎呀，你比照片上小。
? Let it come to you. | 먼저 다가오게 두세요. | Deja que se acerque ella. | 讓它自己靠過來。 ++y
  y: I'm holding very still. I'm good at that. | 꼼짝 않고 있어요. 그건 자신 있어요. | Estoy muy quieto. Eso se me da bien. | 我一動也不動。這我很擅長。
? It's never gone that fast for ME! | 저한텐 그렇게 빨리 온 적 없는데! | ¡Por MÍ nunca ha corrido tanto! | 它從來沒為「我」跑那麼快！ ++j
  h: Jealousy! Now it is a proper opera. | 질투로구나! 이제야 제대로 된 오페라야. | ¡Celos! Ahora sí que es una ópera como es debido. | 嫉妒！這才像齣真正的歌劇。
? it doesn't have a cat flap face | 고양이 문 쓸 얼굴은 아닌데 | no tiene cara de gatera | 它不像會走貓門的樣子 ++g
  s: Nor, I believe, have you a cat. | 제가 알기로 보호자님 댁엔 고양이도 없습니다. | Ni usted, que yo sepa, tiene gato. | 據我所知，您也沒養貓。
end
y: It's gone right past the other clouds. It's stopped over my hat. | 다른 구름들은 그냥 지나쳤어요. 제 모자 위에 멈췄어요. | Ha pasado de largo a las otras nubes. Se ha parado encima de mi sombrero. | 它直接略過其他雲，停在我的帽子上方。
y: It's gone ever so quiet. It's raining straight down. | 엄청 조용해졌어요. 비가 똑바로 내려요. | Se ha quedado muy callada. Llueve recto hacia abajo. | 它變得好安靜。雨直直地落下來。
s: Pellaro, perhaps you would come indoors. | 펠라로, 안으로 들어오는 게 어떻겠나. | Pellaro, quizá debería entrar. | 佩拉羅，要不要先進屋裡來。
y: It's warm. It smells of | 따뜻해요. 이 냄새는 | Es tibia. Huele a | 好溫暖。這味道是
y: I've got to go and do the compost. | 저 퇴비 좀 뒤집으러 가야겠어요. | Tengo que ir a darle la vuelta al compost. | 我得去翻堆肥了。
out y
h: He did the compost yesterday. | 퇴비는 어제 뒤집었잖니. | El compost lo volteó ayer. | 堆肥他昨天才翻過。
? Should someone go after him? | 누가 따라가 봐야 하지 않을까요? | ¿Debería ir alguien tras él? | 要不要有人去追他？ ++y
  s: In a little while. He likes to be found, but not at once. | 조금 있다가요. 누가 찾아 주는 걸 좋아하지만, 바로는 아닙니다. | Dentro de un rato. Le gusta que lo encuentren, pero no enseguida. | 再等一下。他喜歡被人找到，但不是馬上。
? Straight down. STRAIGHT DOWN, Corvin! | 똑바로 내린대요. 똑바로요, 코르빈! | Recto hacia abajo. ¡RECTO HACIA ABAJO, Corvin! | 直直落下。直直落下耶，柯爾文！ ++j
  s: I heard, thank you. | 들었습니다, 고맙습니다. | Lo he oído, gracias. | 我聽到了，謝謝。
? weather knows its person | 날씨는 제 사람을 알아요 | el tiempo reconoce a su persona | 天氣認得自己的人 ++g
  s: So I have always been afraid. | 늘 그게 두려웠습니다. | Eso es lo que siempre he temido. | 我一直就怕這個。
end
m: Item 4471 is returning to the Keeper. Slowly. | 4471번 물품이 보호자님께 돌아가고 있습니다. 천천히. | El objeto 4471 regresa con la custodia. Despacio. | 4471號物品正返回保管員身邊。緩慢地。
[MSG;c1_3_2_1_y]
[MSG;c1_3_2_2_s]

room 3 at=12:00 with=j,g,h
title Nobody mentions it | 아무도 말 안 하기 | Nadie dice nada | 誰都不提
[Bgm;chat2]
in you
j: so we're all not mentioning it | 그러니까 우리 다 모른 척하는 거지 | o sea que todos estamos sin mencionarlo | 所以我們全都不提那件事，對吧
g: correct | 맞음 | correcto | 對
h: I have not mentioned it so hard that I have had to lie down. | 어찌나 열심히 말을 안 했는지 누워 있어야 했단다. | Lo he estado sin mencionar con tanto ahínco que he tenido que tumbarme. | 我拚命忍著不提，忍到得躺下來休息。
j: what do we DO though. we can't just TELL him | 근데 어떻게 해야 돼?? 그냥 말해 줄 수도 없고!! | pero qué HACEMOS. no podemos DECÍRSELO sin más | 可是我們要怎麼辦？？又不能直接告訴他！！
g: has to say it himself | 본인이 말해야 함 | tiene que decirlo él | 得他自己說
g: that's the rule. also true | 규정이 그럼. 사실이기도 하고 | es la norma. y además es verdad | 規定如此。也是實話
? We make it easy for him, and we wait. | 말하기 편하게 해 주고 기다려요. | Se lo ponemos fácil y esperamos. | 我們讓他好開口，然後等。 ++y
  h: Waiting! The one part I was never offered. | 기다림이라! 내가 한 번도 못 맡아 본 배역이구나. | ¡Esperar! El único papel que nunca me ofrecieron. | 等待！唯一從沒人找我演的角色。
? We throw the best party ever, so he's not alone when he does. | 최고의 파티를 열어요. 그가 말할 때 혼자가 아니도록요. | Montamos la mejor fiesta de la historia, para que no esté solo cuando lo diga. | 我們辦一場史上最棒的派對，讓他開口時不是孤單一人。 ++j
  j: ten witnesses?? I'll get him a CROWD | 증인 열 명?? 구름떼처럼 모아 올게!! | ¿¿diez testigos?? le traigo una MULTITUD | 十個見證人？？我給他找一大群來！！
? we leave the door open | 문 열어 둬요 | dejamos la puerta abierta | 門開著 ++g
  g: and the kettle on | 주전자도 올려 두고 | y la tetera al fuego | 水壺也燒著
end
h: And it is not only him, is it? One has a jar. One will not fly over a puddle. | 그리고 그 애만 그런 게 아니지 않니? 누구는 유리병을 품고 있고. 누구는 물웅덩이 위로도 날지 않고. | Y no es solo él, ¿verdad? Uno tiene un tarro. Otra no vuela ni por encima de un charco. | 而且不只是他，對吧？有人抱著一個罐子。有人連水窪都不肯飛過去。
j: one is WRONG ON PURPOSE every morning | 누구는 매일 아침 일부러 틀리고!! | y otra se EQUIVOCA A PROPÓSITO cada mañana | 還有人每天早上故意報錯！！
h: [EMOTICON;shocked]
g: whole office is unclaimed | 센터 전체가 주인 없음 | toda la oficina está sin reclamar | 整個招領處都沒人認領
? Then it's lucky you have a Keeper. | 그럼 보호자가 있어서 다행이네요. | Pues menos mal que tenéis custodia. | 那還好你們有保管員。 ++y
  g: temporary | 임시 | temporal | 臨時的
  j: shut UP Drav | 조용히 해, 드라브!! | CÁLLATE, Drav | 閉嘴啦德拉夫！！
? Seven days. I can fix at least one of you. | 칠 일이면 적어도 한 명은 고칠 수 있어요. | Siete días. Puedo arreglar al menos a uno de vosotros. | 七天。我至少能搞定你們其中一個。 ++j
  j: dibs. no wait. not dibs. maybe dibs | 찜. 아니 잠깐. 찜 취소. 아마 찜 | me pido. no, espera. no me pido. bueno, igual sí | 我先。不，等等。不要我。大概還是我
? good place to be kept | 맡겨지기 좋은 곳이에요 | buen sitio para que te guarden | 是個適合被收留的地方 ++g
  g: dry, mostly | 대체로 건조함 | seco, casi siempre | 大致乾燥
end
[MSG;c1_3_3_1_h]
[MSG;c1_3_3_2_j]

room 4 at=15:45 with=s late=j
title Page 212 | 212쪽 | La página 212 | 第212頁
[Bgm;s_sad]
in you
s: I know that the ledger has been consulted. There is butter on it. | 누가 장부를 열람한 것을 압니다. 버터가 묻어 있더군요. | Sé que alguien ha consultado el registro. Tiene mantequilla. | 我知道帳本被人翻過。上頭沾了奶油。
s: The page is in my breast pocket. It has been there for twenty-two years, and has been through the wash twice. | 그 페이지는 제 가슴 주머니에 있습니다. 이십이 년 동안 거기 있었고, 세탁기에도 두 번 들어갔습니다. | La página está en el bolsillo de mi pechera. Lleva ahí veintidós años, y ha pasado dos veces por la lavadora. | 那一頁在我胸前的口袋裡。放了二十二年，還跟著進過兩次洗衣機。
s: I shall not read it out. I gave my word to the customer. | 소리 내어 읽지는 않겠습니다. 손님과 약속했으니까요. | No la leeré en voz alta. Le di mi palabra al cliente. | 我不會唸出來。我答應過那位客人。
? You kept it close, all this time. | 그동안 내내 가까이 간직하셨군요. | La ha llevado encima todo este tiempo. | 這麼多年，您一直貼身帶著。 ++y ++s
  s: One does not like to file a thing like that. | 그런 것은 서류철에 넣고 싶지 않은 법이지요. | Algo así no se archiva sin más. | 那種東西，總不忍心歸檔。
? Sorry about the butter. | 버터는 죄송해요. | Perdón por la mantequilla. | 奶油的事，對不起。 ++j +s
  s: I had assumed that it was not Drav. | 드라브는 아닐 거라고 짐작했습니다. | Ya suponía que no había sido Drav. | 我就猜不是德拉夫。
? and the cloud? | 구름은요? | ¿y la nube? | 那雲呢？ ++g +s
  s: I left a window open. It was to go out with the Turning Wind, and every year it hid. | 창문을 열어 두었습니다. 돌이바람과 함께 떠나야 했는데, 해마다 숨더군요. | Dejé una ventana abierta. Debía irse con el Viento de Vuelta, y cada año se escondía. | 我留了一扇窗。它本該隨回轉風離開，卻年年都躲了起來。
end
in j
s: Then one spring the customer came back, six feet tall, and asked if we needed help with the strays. He remembered nothing. | 그러다 어느 봄, 그 손님이 키 180센티미터의 청년이 되어 돌아와서는, 길 잃은 날씨 돌볼 사람이 필요하지 않냐고 묻더군요. 아무것도 기억하지 못한 채. | Y una primavera, el cliente volvió, con un metro ochenta, y preguntó si necesitábamos ayuda con las extraviadas. No recordaba nada. | 後來某年春天，那位客人回來了，長到一百八十公分高，問我們照顧走失的天氣需不需要人手。他什麼都不記得了。
j: and you hired him | 그래서 뽑았구나 | y lo contrataste | 然後你就雇了他
s: It was that or weep. | 그러지 않았다면 울었을 겁니다. | Era eso o echarme a llorar. | 不然我就要哭了。
? You didn't do anything wrong. | 잘못하신 거 없어요. | No hizo nada malo. | 您沒有做錯什麼。 ++y ++s
  s: I did, you know. But I should do it again, and that is a comfort. | 잘못했지요. 하지만 다시 그때로 돌아가도 그렇게 할 겁니다. 그게 위안이 됩니다. | Sí lo hice, ¿sabe? Pero volvería a hacerlo, y eso me consuela. | 我做錯了。但再來一次我還是會這麼做，這讓我心安。
? You big SOFTIE. | 완전 물렁이시네요! | ¡Es usted un BLANDENGUE! | 您根本是個大心軟！ ++j +s
  s: That is not a recognised grade. | 그런 직급은 없습니다. | Esa categoría no figura en el escalafón. | 本處並無此職等。
? why's it back now | 왜 지금 돌아왔을까요 | por qué vuelve ahora | 為什麼現在回來了 ++g
  s: It is wearing thin. I do not think that it can hide another year. | 구름이 닳아 가고 있습니다. 한 해를 더 숨을 수는 없을 겁니다. | Se está desgastando. No creo que pueda esconderse otro año. | 它越來越稀薄了。我想它沒辦法再躲一年。
end
s: If he asks for it, it is his. Regards, and I do mean that, Corvin. | 그가 원한다면 그의 것입니다. 진심을 담아, 코르빈 드림. | Si la pide, es suya. Atentamente, y lo digo de corazón, Corvin. | 只要他開口，它就是他的。柯爾文誠心敬上。
[MSG;c1_3_4_1_s]
[MSG;c1_3_4_2_j]

room 5 at=19:30 with=y,j,g
title Soup | 수프 | Sopa | 湯
[Bgm;y_sad]
in you
y: Sorry about this morning. I've turned the compost four times. It's practically dizzy. | 아침엔 죄송했어요. 퇴비를 네 번이나 뒤집었더니 퇴비가 어지러울 지경이에요. | Perdón por lo de esta mañana. He volteado el compost cuatro veces. Está casi mareado. | 早上的事，對不起。我把堆肥翻了四遍，它都快頭暈了。
j: no problem!! nothing happened!! lovely hat!! | 괜찮아!! 아무 일도 없었어!! 모자 예쁘다!! | ¡¡no pasa nada!! ¡¡aquí no ha pasado nada!! ¡¡qué sombrero más bonito!! | 沒事！！什麼都沒發生！！帽子好好看！！
g: smooth | 자연스럽네 | qué sutil | 真自然
y: I know you're all being kind at me. I can feel it through the wall. | 다들 저한테 다정함을 쏟아붓는 거 알아요. 벽 너머로도 느껴져요. | Sé que me estáis lanzando amabilidad. La noto a través de la pared. | 我知道大家都在對我放送溫柔。隔著牆都感覺得到。
y: I'm not ready to think about it. But I'm not going to say the word, either. The one that wets the Keeper's floor. | 아직 생각할 준비는 안 됐어요. 그래도 그 말은 안 할게요. 보호자님 바닥을 적시는 그 말이요. | Aún no estoy listo para pensarlo. Pero tampoco voy a decir la palabra. La que moja el suelo de la custodia. | 我還沒準備好去想這件事。但我也不會說那句話。就是會讓保管員家地板濕掉的那句。
? That's plenty for one day. | 하루치로는 그걸로 충분해요. | Con eso basta por hoy. | 今天這樣就夠了。 ++y
  y: Is it? Oh, good. It felt like a lot. | 그래요? 아, 다행이다. 꽤 많이 한 것 같았거든요. | ¿Sí? Ay, qué bien. Me parecía mucho. | 是嗎？啊，太好了。我覺得已經很多了。
? Say a different word. Any word. LOUDLY. | 다른 말을 해요. 아무 말이나. 크게요! | Di otra palabra. La que sea. BIEN ALTO. | 說別的詞。什麼都好。大聲說！ ++j
  y: TURNIP. \bs | 순무!! \bs | ¡NABO! \bs | 蕪菁！！ \bs
  y: Gosh. That does help. | 어머. 진짜 도움이 되네요. | Vaya. Pues sí que ayuda. | 天啊。真的有用。
? floor appreciates it | 바닥이 고마워해요 | el suelo lo agradece | 地板很感激 ++g
  y: Give it my best. | 안부 전해 주세요. | Dale recuerdos de mi parte. | 替我問候它。
end
j: I made YOU soup for once. it's on the step | 이번엔 내가 너한테 수프 끓였어!! 계단에 있어 | por una vez te he hecho sopa YO a TI. está en el escalón | 這次換我煮湯給你！！放在台階上
y: What kind is it? | 무슨 수프예요? | ¿De qué es? | 什麼湯？
j: hot | 뜨거운 거 | caliente | 熱的
g: i brought a spoon | 난 숟가락 가져옴 | yo traje una cuchara | 我帶了湯匙
? I wish I could be there. | 저도 거기 있으면 좋을 텐데. | Ojalá pudiera estar ahí. | 真希望我也在。 ++y
  y: You are, a bit. I've propped you against the watering can. | 조금은 있어요. 물뿌리개에 기대 세워 뒀거든요. | Un poco sí que estás. Te he apoyado en la regadera. | 你有一點在喔。我把你靠在澆水壺上了。
? Save me some hot. | 뜨거운 거 저도 좀 남겨 둬요. | Guárdame un poco de caliente. | 幫我留一點熱的。 ++j
  j: I'll fly it over!! by the LAND route | 날아서 갖다줄게!! 육로로!! | ¡¡te la llevo volando!! por la ruta de TIERRA | 我飛過去送！！走陸路！！
? big of you, the spoon | 숟가락이라니, 통이 크네요 | todo un detalle, lo de la cuchara | 湯匙耶，真大方 ++g
  g: it's my good one | 아끼는 거임 | es la buena | 是我最好的那支
end
y: [EMOTICON;happy]
[MSG;c1_3_5_1_y]
[MSG;c1_3_5_2_g]

room 6 at=22:00 with=s,h,y,j,g story-with=y checkpoint=common1
title The staff photograph | 직원 사진 | La foto del personal | 員工合照
[Bgm;op]
in you
s: It is the custom, one week before Claiming Night, to take the staff photograph. | 찾아가는 밤 일주일 전에 직원 사진을 찍는 것이 관례입니다. | Es costumbre hacer la foto del personal una semana antes de la Noche de Reclamos. | 依照慣例，認領之夜前一週要拍員工合照。
h: My good side is the front. | 내가 잘 나오는 쪽은 앞이란다. | Mi lado bueno es el de delante. | 我最上相的一面是正面。
j: Mizzle came back for it!! it's sitting on the lamp!! | 미즐도 찍으러 왔어!! 등불 위에 앉아 있어!! | ¡¡Mizzle ha vuelto para la foto!! ¡¡está sentada en la lámpara!! | 濛濛回來拍照了！！它坐在燈上！！
m: Hold still. Say "isobars". | 움직이지 마십시오. '고기압' 하십시오. | No se muevan. Digan «isobaras». | 請不要動。說「高氣壓」。
[Ani;flash]
m: [IMG;staff_photo]
g: we left a gap | 자리 하나 비워 둠 | dejamos un hueco | 我們留了個空位
y: On the right, by the stairs. That's you, Keeper. | 오른쪽, 계단 옆이요. 거기가 보호자님 자리예요. | A la derecha, junto a la escalera. Ese sitio es el tuyo. | 右邊，樓梯旁。那是你的位子，保管員。
s: From tomorrow there is a great deal to do, and the Keeper cannot help all of us at once. I expect that it is already clear where they are needed. | 내일부터 할 일이 많고, 보호자님이 저희 모두를 한꺼번에 도울 수는 없습니다. 어디에 필요한 분인지는 이미 분명하리라 봅니다. | Desde mañana hay muchísimo que hacer, y la custodia no puede ayudarnos a todos a la vez. Supongo que ya está claro dónde hace falta. | 明天起事情很多，保管員無法同時幫我們每個人。我想，該去哪裡幫忙，心裡應該已經有數了。
? In the greenhouse, I think. | 온실인 것 같아요. | En el invernadero, creo. | 我想是溫室。 ++y
  y: I'll clear a stool. | 의자 하나 치워 둘게요. | Te dejaré libre un taburete. | 我去清出一張凳子。
? Up in the air! | 하늘 위요! | ¡Allá arriba, en el aire! | 天上！ ++j
  j: [EMOTICON;love]
? downstairs | 아래층 | abajo | 樓下 ++g
  g: mind the ninth step | 아홉 번째 계단 조심 | ojo con el noveno escalón | 小心第九階
end
s: Seven days. Good night, everyone. Regards, all of us. | 칠 일 남았습니다. 모두 안녕히 주무십시오. 저희 모두 드림. | Siete días. Buenas noches a todos. Atentamente, todos nosotros. | 還有七天。各位晚安。全體同仁敬上。
[MSG;c1_3_6_1_y]
story After the lamp is lit | 등불이 켜진 뒤 | Cuando se enciende el faro | 點燈之後
[Bgm;y_sad]
[Bg;lighthouse_night]
> The others go home along the sea wall, arguing about bunting. The lamp turns, and turns again. | 다른 이들은 장식 깃발 얘기로 옥신각신하며 방파제를 따라 집으로 돌아간다. 등불이 돌고, 또 돈다. | Los demás vuelven a casa por el malecón, discutiendo sobre banderines. La luz gira, y vuelve a girar. | 其他人沿著防波堤回家，一路爭論三角旗要怎麼掛。燈光轉著，轉了一圈又一圈。
[Bg;greenhouse]
y: \std\y\0\0\l You can come in, you know. I can see you behind the water butt. | \std\y\0\0\l 들어와도 돼. 빗물통 뒤에 있는 거 다 보여. | \std\y\0\0\l Puedes entrar, ¿sabes? Te veo detrás del bidón de agua. | \std\y\0\0\l 你可以進來喔。我看到你躲在雨水桶後面了。
> \std\ven\0\2\r A very small cloud edges round the door. | \std\ven\0\2\r 아주 작은 구름이 문가를 돌아 살금살금 들어온다. | \std\ven\0\2\r Una nube muy pequeña asoma poco a poco por la puerta. | \std\ven\0\2\r 一朵很小很小的雲，從門邊慢慢挪了進來。
y: \exp\y\0\2 I don't know you. I'm sorry. I've been trying all day. | \exp\y\0\2 난 널 몰라. 미안해. 하루 종일 기억해 보려고 했어. | \exp\y\0\2 No te conozco. Lo siento. Llevo todo el día intentándolo. | \exp\y\0\2 我不認識你。對不起。我想了一整天。
y: \exp\y\1\0 But you look as if you've come a long way. And the end row is a bit dry. | \exp\y\1\0 그래도 먼 길을 온 것 같구나. 그리고 끝 줄이 좀 말랐어. | \exp\y\1\0 Pero parece que vienes de muy lejos. Y la última hilera está un poco seca. | \exp\y\1\0 可是你看起來像是走了很遠的路。而且最後那一排有點乾。
[SFX;drizzle]
> \exp\ven\1\1 Mizzle rains on the end row, carefully, the way that somebody once showed a boy. | \exp\ven\1\1 미즐이 끝 줄에 조심조심 비를 내린다. 언젠가 누군가가 한 소년에게 가르쳐 준 그대로. | \exp\ven\1\1 Mizzle llueve sobre la última hilera, con cuidado, como alguien le enseñó una vez a un niño. | \exp\ven\1\1 濛濛在最後一排小心翼翼地下起雨，就像很久以前，有人教一個男孩的那樣。
y: \exp\y\0\1 \dis\ven By the leaf, never the stem. That's right. | \exp\y\0\1 \dis\ven 줄기 말고 잎. 그렇지. | \exp\y\0\1 \dis\ven Por la hoja, nunca por el tallo. Eso es. | \exp\y\0\1 \dis\ven 捏葉子，別捏莖。對，就是這樣。
y: \std\y\0\5\m2 \dis\y Who taught you that? | \std\y\0\5\m2 \dis\y 그거 누가 가르쳐 줬니? | \std\y\0\5\m2 \dis\y ¿Quién te enseñó eso? | \std\y\0\5\m2 \dis\y 這是誰教你的？
[Bg;lighthouse_night]
> Far out over the strait, the wind begins to think about turning. | 저 멀리 해협 너머에서, 바람이 방향을 틀까 생각하기 시작한다. | A lo lejos, sobre el estrecho, el viento empieza a pensar en dar la vuelta. | 遠方的海峽上空，風開始考慮轉向了。

texts text_message_mc_answered

text c1_3_1_1_j
j: in bed. my pillow smells like a croissant now. this is my life | 침대 도착. 이제 베개에서 크루아상 냄새 나. 이게 내 인생이야 | en la cama. ahora la almohada huele a cruasán. esta es mi vida | 躺到床上了。現在枕頭也是可頌味。這就是我的人生
j: thanks for staying up with us. people don't, usually. they just duck | 같이 밤새워 줘서 고마워. 보통은 다들 안 그래. 그냥 피하지 | gracias por trasnochar con nosotros. la gente no suele hacerlo. se apartan y ya | 謝謝你陪我們熬夜。一般人才不會。都直接閃開

text c1_3_1_2_g
g: glad i asked for work | 일자리 달라고 하길 잘함 | menos mal que pedí trabajo | 幸好當年改問工作
g: night, keeper | 잘 자, 보호자 | buenas noches, custodia | 晚安，保管員

text c1_3_2_1_y
y: Sorry I rushed off. The compost didn't need turning. I think I needed to turn something. | 갑자기 가 버려서 죄송해요. 퇴비는 안 뒤집어도 됐어요. 뭐라도 뒤집어야 했던 건 저였나 봐요. | Perdona que saliera corriendo. El compost no necesitaba vuelta. Creo que era yo quien necesitaba darle la vuelta a algo. | 抱歉突然跑掉。堆肥其實不用翻。我想是我需要翻點什麼。

text c1_3_2_2_s
s: Dear {0}, Item 4471 should be with you by now. I should be grateful if it might sit somewhere warm tonight. It has done a brave thing, and so, I think, has he. Regards, Corvin. | {0} 님께. 4471번 물품이 지금쯤 도착했을 겁니다. 오늘 밤에는 따뜻한 곳에 앉혀 주시면 감사하겠습니다. 용감한 일을 했으니까요. 제 생각에는 그 사람도 그렇습니다. 코르빈 드림. | A la atención de {0}: el objeto 4471 ya debería estar con usted. Le agradecería que esta noche lo dejara en algún sitio caliente. Ha hecho algo valiente, y creo que él también. Atentamente, Corvin. | {0}台鑒：4471號物品現在應該已經回到您身邊了。今晚若能讓它待在溫暖的地方，不勝感激。它做了一件勇敢的事。我想，他也是。柯爾文敬上。

text c1_3_3_1_h
h: I have drawn up a list of the unclaimed, my barometer, and put myself at the bottom in very small letters. Do not read it. | 주인 없는 이들의 명단을 만들었단다, 나의 기압계야. 맨 아래에는 아주 작은 글씨로 내 이름도 적었다. 읽지 마라. | He hecho una lista de los que están sin reclamar, barómetro mío, y me he puesto al final, con letra muy pequeña. No la leas. | 我列了一份無人認領者的名單，我的氣壓計，還用很小的字把自己寫在最下面。不准看。

text c1_3_3_2_j
j: crowd recruitment, day one. I asked the sheep. the sheep are a maybe | 관중 모집 1일 차. 양들한테 물어봤어. 양들은 생각해 보겠대 | captación de público, día uno. se lo he pedido a las ovejas. las ovejas se lo están pensando | 群眾招募第一天。我問了那群羊。羊說再考慮看看

text c1_3_4_1_s
s: Dear {0}, I have ironed the page. After twenty-two years and two washes, it had earned it. It stays in my pocket, and it stays his, the moment he asks. Regards, Corvin. | {0} 님께. 그 페이지를 다렸습니다. 이십이 년에 세탁 두 번이면 그럴 자격이 있지요. 여전히 제 주머니에 있고, 그가 청하는 순간 여전히 그의 것입니다. 코르빈 드림. | A la atención de {0}: he planchado la página. Tras veintidós años y dos lavados, se lo había ganado. Sigue en mi bolsillo, y sigue siendo suya en cuanto la pida. Atentamente, Corvin. | {0}台鑒：我把那一頁燙平了。二十二年，外加洗過兩次，它值得這樣對待。它仍在我的口袋裡，而只要他開口，它仍然是他的。柯爾文敬上。

text c1_3_4_2_j
j: I hugged Corvin. he stood very still and said "thank you, that will do". then he didn't let go | 코르빈 안아 줬어. 꼼짝 않고 서서 "고맙습니다, 그만하면 됐습니다" 하더라. 그러고는 안 놓더라 | he abrazado a Corvin. se quedó quietísimo y dijo «gracias, con esto basta». y luego no me soltaba | 我抱了柯爾文。他站得直挺挺的，說「謝謝，這樣就可以了」。然後他一直沒放手

text c1_3_5_1_y
y: Thank you for staying while I had my soup. It was hot, as promised, and nothing else. I think that's the best kind. | 수프 먹는 동안 곁에 있어 줘서 고마워요. 약속대로 뜨거웠어요. 딱 그뿐이었고요. 그게 제일 좋은 수프인 것 같아요. | Gracias por quedarte mientras me tomaba la sopa. Estaba caliente, como me prometieron, y nada más. Creo que es la mejor clase de sopa. | 謝謝你在我喝湯的時候陪著我。湯是熱的，就像說好的那樣，就只是熱的。我覺得這種湯最好。

text c1_3_5_2_g
g: he ate all of it | 다 먹었음 | se lo comió todo | 他全喝光了
g: good spoon | 숟가락 덕분 | buena cuchara | 湯匙立功

text c1_3_6_1_y
y: Mizzle's here in the greenhouse. I'll send it home when it's ready. I think it might be ready a bit later than usual tonight. | 미즐이 온실에 와 있어요. 준비되면 집으로 보낼게요. 오늘 밤은 평소보다 좀 늦게 준비될 것 같긴 해요. | Mizzle está aquí, en el invernadero. La mandaré a casa cuando esté lista. Creo que esta noche tardará un poco más que de costumbre. | 濛濛在溫室這裡。等它準備好，我就讓它回家。今晚它可能會比平常晚一點才準備好。

texts text_message

text c1_3_2_1_s
s: Your cloud paid us a visit. It has been sent home with a receipt. Regards, Corvin. | 보호자님의 구름이 저희를 방문했습니다. 영수증과 함께 귀가 조치했습니다. 코르빈 드림. | Su nube nos ha hecho una visita. La hemos enviado a casa con un recibo. Atentamente, Corvin. | 您的雲來本處拜訪過了，已附上收據送它回家。柯爾文敬上。

text c1_3_2_2_y
y: Mizzle came to see me. I was a bit rude and ran away. Could you tell it that it wasn't anything it did? | 미즐이 절 보러 왔었어요. 제가 좀 무례하게 도망쳐 버렸어요. 미즐 탓이 아니라고 전해 줄래요? | Mizzle vino a verme. Fui un poco grosero y me escapé. ¿Le dirías que no fue por nada que hiciera ella? | 濛濛來看我了。我有點失禮，跑掉了。可以幫我告訴它，不是它做錯了什麼嗎？

text c1_3_4_s
s: I made a confession this afternoon. It is in the minutes, should you want it. Regards, Corvin. | 오늘 오후에 고백을 하나 했습니다. 필요하시면 회의록에 있습니다. 코르빈 드림. | Esta tarde he hecho una confesión. Consta en acta, por si la quiere. Atentamente, Corvin. | 今天下午我坦白了一件事，已列入會議紀錄，如有需要可查閱。柯爾文敬上。

text c1_3_5_y
y: Mirelka made me soup. I think it was tea with a potato in it. I had two bowls. | 미렐카가 수프를 끓여 줬어요. 감자 넣은 차였던 것 같아요. 두 그릇 먹었어요. | Mirelka me hizo sopa. Creo que era té con una patata dentro. Me tomé dos cuencos. | 米蕾卡煮湯給我喝。我覺得那是加了馬鈴薯的茶。我喝了兩碗。

text c1_3_6_j
j: we did the staff photo and left a gap for you!! you look GREAT | 직원 사진 찍었는데 네 자리 비워 뒀어!! 완전 잘 나왔어!! | ¡¡hicimos la foto del personal y te dejamos un hueco!! sales GENIAL | 我們拍了員工合照，還幫你留了位子！！你超上相的！！
