script c11 key=COMMON1_1 absent=ca11 present=cp11 route=c1 group=COMMON1_1 download=c1

room 1 at=00:40 with=g late=j
title Jar ninety-one | 구십일 번 병 | El tarro noventa y uno | 九十一號罐
[Bgm;g]
in you
g: stocktake. it takes all night | 재고 조사. 밤새 걸림 | inventario. dura toda la noche | 盤點。要一整晚
g: fog is hard to count | 안개는 세기 어려움 | la niebla cuesta de contar | 霧很難數
in j
j: why is it so QUIET down there, I can hear my own hair | 거기 왜 이렇게 조용해?? 내 머리카락 소리까지 들려!! | ¿por qué hay tanto SILENCIO ahí abajo? oigo hasta mi pelo | 下面怎麼這麼安靜？？我都聽得到自己的頭髮了！！
g: why are you up | 왜 안 자 | por qué estás despierta | 妳怎麼還沒睡
j: patching the balloon!! a sheep ate the bit that says THIS WAY UP | 열기구 때우는 중!! 양이 "이쪽이 위" 부분을 먹어 버렸어!! | ¡¡parcheando el globo!! una oveja se comió el trozo que pone ESTE LADO ARRIBA | 在補熱氣球！！有隻羊把寫著「此面朝上」的那塊吃掉了！！
? You should both be in bed. | 두 사람 다 잘 시간이에요. | Deberíais estar los dos en la cama. | 你們兩個都該睡了。 ++y
  g: this is my noon | 지금이 내 정오 | esto es mi mediodía | 現在是我的中午
? I'll hold the torch, Mirelka! | 손전등은 제가 비출게요, 미렐카! | ¡Yo te sujeto la linterna, Mirelka! | 米蕾卡，我幫妳拿手電筒！ ++j
  j: from your house?? I love the commitment | 너네 집에서?? 그 정성 마음에 든다!! | ¿¿desde tu casa?? me encanta tu entrega | 從你家拿？？我喜歡這份誠意！！
? how do you count fog | 안개는 어떻게 세요 | cómo se cuenta la niebla | 霧要怎麼數 ++g
  g: slowly. then again | 천천히. 그리고 한 번 더 | despacio. y otra vez | 慢慢數。再數一遍
end
g: [IMG;drav_jar]
j: that one's not on the list. it's NEVER on the list | 그건 목록에 없잖아. 한 번도!! 목록에 오른 적이!! 없어 | ese no está en la lista. NUNCA está en la lista | 那罐不在清單上。從來！！都不在！！
g: it's not lost | 잃어버린 거 아님 | no está perdido | 它沒走失
g: i know where it is | 어디 있는지 앎 | sé dónde está | 我知道它在哪
? Is that the one from home? | 고향에서 가져온 거예요? | ¿Es el de tu tierra? | 那是從你老家帶來的嗎？ ++y +g
  g: maybe | 아마 | puede | 也許
? Open it! Just a sniff! | 열어 봐요! 냄새만 살짝! | ¡Ábrelo! ¡Solo para olerlo un poco! | 打開嘛！聞一下就好！ ++j
  g: then it's out. then gone | 열면 나감. 그럼 끝 | entonces sale. y se va | 打開就出來了。然後就沒了
? it's a good jar | 좋은 병이네요 | es un buen tarro | 這罐子不錯 ++g
  g: it's a very good jar | 아주 좋은 병임 | es un tarro muy bueno | 是很好的罐子
end
j: ...I'm bringing you a cocoa and you can't stop me | ...코코아 갖다줄 거야. 말려도 소용없어 | ...te bajo un cacao y no puedes impedirlo | ……我要拿可可給你，你攔不住我
g: stairs are steep. go slow | 계단 가파름. 천천히 | la escalera es empinada. despacio | 樓梯很陡。慢慢走
out j
g: she won't go slow | 천천히 안 오겠지 | no irá despacio | 她才不會慢慢走
[SFX;music_bongo_on]
g: she's fine. cocoa isn't | 사람은 무사. 코코아는 아님 | ella está bien. el cacao no | 人沒事。可可有事
[MSG;c1_1_1_1_g]
[MSG;c1_1_1_2_j]

room 2 at=08:00 with=h,y
title The morning forecast | 아침 예보 | El pronóstico de la mañana | 晨間預報
[Bgm;h]
in you
h: Islanders! Today: a sun like a brass gong, and not one drop! \bf | 섬 주민 여러분! 오늘은 놋쇠 징 같은 해가 뜨고, 비는 한 방울도 없으리라! \bf | ¡Isleños! Hoy: un sol como un gong de latón, ¡y ni una gota! \bf | 島民們！今日：太陽亮如銅鑼，一滴雨也不下！ \bf
h: [IMG;torvane_forecast]
y: I'll shut the greenhouse vents, then. | 그럼 온실 환기창을 닫아야겠네요. | Entonces cierro las ventilaciones del invernadero. | 那我去把溫室的通風窗關上。
h: How is the infant? Has it thundered yet? I could give it lessons. | 그 아기는 어떠니? 천둥은 쳐 봤니? 내가 가르쳐 줄 수도 있단다. | ¿Cómo está la criatura? ¿Ha tronado ya? Podría darle clases. | 那個小寶貝還好嗎？打過雷了沒？我可以教它。
? It watered my basil, very carefully. | 제 바질에 물을 줬어요. 아주 조심스럽게요. | Me ha regado la albahaca, con muchísimo cuidado. | 它幫我的羅勒澆了水，很小心喔。 ++y
  y: All by itself? Somebody taught it that. That's a gardener's cloud. | 혼자서요? 누가 가르쳐 준 거예요. 정원사의 구름이네요. | ¿Ella solita? Eso se lo enseñó alguien. Es una nube de jardinero. | 自己澆的？一定有人教過它。這是園丁的雲。
? It made a tiny spark and scared itself. | 조그만 불꽃을 튀기고는 자기가 놀랐어요. | Soltó una chispita y se asustó ella sola. | 它冒出一點小火花，把自己嚇到了。 ++j +h
  h: A natural! We all scream at our first. | 타고났구나! 누구나 첫 번개엔 비명을 지르지. | ¡Un talento natural! Todos gritamos con el primero. | 天生的！第一道閃電誰都會尖叫。
? it's under the sink. thinking | 싱크대 밑에 있어요. 생각 중 | está debajo del fregadero. pensando | 它在水槽底下。在思考 ++g
  y: They do need their own time. | 구름도 혼자만의 시간이 필요하거든요. | Sí, necesitan su tiempo. | 它們也需要自己的時間。
end
y: What sort of rain is it, would you say? Every cloud only has the one. It's whatever it was raining on the day it got lost. | 어떤 비일까요? 구름마다 비는 딱 한 가지예요. 길을 잃은 그날 내리던 비요. | ¿Qué clase de lluvia será? Cada nube tiene solo una: la que caía el día en que se perdió. | 你覺得它是哪種雨？每朵雲只有一種雨，就是它走失那天下的雨。
m: Analysis of teapot: warm, fine, late August. Traces of plum. | 찻주전자 분석: 따뜻함, 가랑비, 8월 말. 자두 성분 미량. | Análisis de la tetera: templada, fina, finales de agosto. Rastros de ciruela. | 茶壺分析：溫暖，細雨，八月下旬。微量李子。
y: Plum. | 자두. | Ciruela. | 李子。
h: You have gone quite pale, dear. For a man the colour of a loaf. | 얼굴이 하얗게 질렸구나, 얘야. 식빵 빛깔 사내치고는 말이야. | Te has puesto muy pálido, querido. Para ser un hombre color hogaza. | 你臉色都白了，親愛的。以一個吐司色的男人來說。
? Does that remind you of something? | 뭔가 생각나는 거 있어요? | ¿Te recuerda a algo? | 這讓你想起什麼了嗎？ ++y
  y: No. I don't think so. It's like a word on the tip of my nose. | 아뇨. 아닌 것 같아요. 혀끝이 아니라 코끝에서 맴도는 말 같아요. | No. Creo que no. Es como tener una palabra en la punta de la nariz. | 沒有，應該沒有。就像話已經到了鼻尖，卻說不出來。
? A clue! To the orchards! | 단서다! 과수원으로! | ¡Una pista! ¡A los huertos! | 線索！去果園！ ++j
  h: There is not a plum tree left on Nimbra. They built the ferry car park on the last. | 님브라에는 자두나무가 한 그루도 안 남았단다. 마지막 나무 자리에 연락선 주차장을 지었지. | No queda ni un ciruelo en Nimbra. Sobre el último construyeron el aparcamiento del ferri. | 寧布拉島上一棵李子樹都不剩了。最後一棵那裡蓋成了渡輪停車場。
? noted. not asking | 알았어요. 안 물을게요 | apuntado. no pregunto | 知道了。不問 ++g
  y: Thank you. I wouldn't know what to answer. | 고마워요. 뭐라고 대답해야 할지 몰랐을 거예요. | Gracias. No sabría qué contestar. | 謝謝。我也不知道該怎麼回答。
end
y: I'd better see to those vents. | 환기창 닫으러 가 볼게요. | Voy a ocuparme de esas ventilaciones. | 我去關通風窗了。
[MSG;c1_1_2_1_y]
[MSG;c1_1_2_2_h]

room 3 at=11:30 with=j,s late=y
title Posters | 포스터 | Carteles | 海報
[Bgm;y_fun]
in you
j: made a poster!! FOUND: CLOUD. IS IT YOURS?? WHY NOT?? | 포스터 만들었어!! 구름 주웠음. 당신 거?? 왜 아닌데?? | ¡¡he hecho un cartel!! SE HA ENCONTRADO NUBE. ¿¿ES TUYA?? ¿¿POR QUÉ NO?? | 我做了海報！！拾獲：雲一朵。是你的嗎？？為什麼不是？？
s: I have made one also. "Notice is hereby given of a Nimbostratus (Minor)." It continues overleaf. | 저도 한 장 만들었습니다. "난층운(소형) 습득을 이에 공고함." 뒷면에 계속됩니다. | Yo también he hecho uno. «Por la presente se notifica el hallazgo de un nimboestrato (menor)». Continúa al dorso. | 我也做了一張。「茲公告拾獲雨層雲（小型）一朵。」背面續。
j: it continues over SIX leafs | 뒷면이 무려 여섯 장!! | continúa por SEIS dorsos | 背面續了整整六頁！！
in y
y: I just drew its face and wrote "It misses you". | 저는 얼굴만 그리고 "당신을 그리워해요"라고 썼어요. | Yo solo le dibujé la cara y escribí «Te echa de menos». | 我只畫了它的臉，寫上「它很想你」。
? Pellaro's. I'm welling up. | 펠라로 거요. 눈물 날 것 같아요. | El de Pellaro. Se me saltan las lágrimas. | 佩拉羅的。我快哭了。 ++y
  y: Oh no, sorry. I can draw it less sad. | 어떡해, 죄송해요. 덜 슬프게 다시 그릴게요. | Ay, no, perdón. Puedo dibujarla menos triste. | 啊，對不起。我可以把它畫得沒那麼難過。
? Mirelka's. It has urgency. | 미렐카 거요. 긴박감이 있어요. | El de Mirelka. Transmite urgencia. | 米蕾卡的。很有急迫感。 ++j
  j: it has GLITTER too, you can't see it on the phone | 반짝이도 붙였거든!! 폰으로는 안 보이지만 | también tiene PURPURINA, en el móvil no se ve | 還有灑亮粉喔！！手機上看不出來
? just "cloud" and an arrow | 그냥 "구름"이랑 화살표 | solo «nube» y una flecha | 就寫「雲」加一個箭頭 ++g
  s: Drav submitted precisely that. Have you been conferring? | 드라브가 정확히 그렇게 제출했습니다. 미리 상의하셨습니까? | Drav ha entregado exactamente eso. ¿Se han confabulado ustedes? | 德拉夫交的正是這個。兩位事先串通過嗎？
end
s: We shall use all of them. Now, distribution. There are forty lamp posts on the island. | 전부 사용하겠습니다. 자, 배포 문제입니다. 섬에는 가로등이 마흔 개 있습니다. | Los usaremos todos. Ahora, el reparto. Hay cuarenta farolas en la isla. | 全部都用。接下來是發放。島上共有四十根路燈。
j: or!! I tip the whole box out at six hundred feet | 아니면!! 내가 고도 이백 미터에서 상자째 쏟아 버리거나!! | ¡¡o!! vuelco la caja entera a doscientos metros | 或者！！我在兩百公尺高空把整箱倒下去！！
s: That is littering. | 그건 쓰레기 무단 투기입니다. | Eso es arrojar basura. | 那是亂丟垃圾。
j: it's PRECIPITATION | 이건 강수라고!! | es PRECIPITACIÓN | 這叫「降水」！！
? Could we hand them out with Ossric's buns? | 오스릭네 빵이랑 같이 나눠 주면 어때요? | ¿Y si los repartimos con los bollos de Ossric? | 可以跟奧斯里克的麵包一起發嗎？ ++y
  y: Everybody reads a bun bag! That's so clever. | 빵 봉지는 다들 읽잖아요! 정말 좋은 생각이에요. | ¡Todo el mundo lee la bolsa de los bollos! Qué buena idea. | 麵包袋大家都會看！好聰明。
? Technically, she's right. | 엄밀히 말하면 미렐카 말이 맞아요. | Técnicamente, tiene razón. | 嚴格說來，她沒說錯。 ++j
  s: I have looked it up and I am sorry to say that she is. | 찾아보았는데, 유감스럽게도 맞습니다. | Lo he consultado y lamento decir que sí. | 我查過了，很遺憾，她說得對。
? put one in the cellar | 지하실에도 한 장 붙여요 | pon uno en el sótano | 地窖也貼一張 ++g
  j: nobody goes down there but Drav. oh. you want him to HAVE one. aww | 거긴 드라브밖에 안 가는데. 아. 드라브한테 주고 싶은 거구나. 아우 귀여워!! | ahí solo baja Drav. ah. quieres que él TENGA uno. ooohh | 那裡只有德拉夫會去。喔。你是想送他一張。好貼心喔！！
end
s: Lamp posts first. Mr Holmwyck has eaten the drawing pins, so bring string. Regards, Corvin. | 가로등부터 하지요. 홈윅 선배님이 압정을 드셨으니 끈을 가져오십시오. 코르빈 드림. | Primero, las farolas. El señor Holmwyck se ha comido las chinchetas, así que traigan cuerda. Atentamente, Corvin. | 先從路燈開始。霍姆威克先生把圖釘吃了，請帶繩子來。柯爾文敬上。
[MSG;c1_1_3_1_s]
[MSG;c1_1_3_2_j]

room 4 at=15:00 with=s,h late=g
title The first claimant | 첫 번째 청구인 | El primer reclamante | 第一位認領人
[Bgm;s]
in you
s: The posters have worked. A gentleman is at the counter, claiming the cloud. | 포스터가 효과를 보았습니다. 한 신사분이 창구에서 구름이 자기 것이라고 합니다. | Los carteles han funcionado. Hay un caballero en el mostrador que reclama la nube. | 海報奏效了。有位先生在櫃台要認領那朵雲。
h: He has a very small moustache. I distrust it. | 콧수염이 아주 조그맣구나. 영 미덥지 않아. | Tiene un bigote pequeñísimo. No me fío de él. | 他的鬍子小得可疑。我信不過。
s: I asked him to describe the day he lost it. He said, "Oh, you know. Wet." | 잃어버린 날을 설명해 달라고 했더니 "아, 그거요. 축축했죠."라고 합니다. | Le he pedido que describa el día en que la perdió. Ha dicho: «Bueno, ya sabe. Mojado». | 我請他描述弄丟那天的情形。他說：「喔，就那樣啊。濕濕的。」
? Ask him what it smells like. | 무슨 냄새가 나는지 물어보세요. | Pregúntele a qué huele. | 問他那朵雲聞起來像什麼。 ++y
  s: He says "value". I am writing that down. | "가성비" 냄새랍니다. 적어 두겠습니다. | Dice que a «buen precio». Lo anoto. | 他說是「划算」的味道。我記下來了。
? Set the goose on him. | 거위를 풀어요. | Suéltele el ganso. | 放鵝咬他。 ++j
  h: Mr Holmwyck is already removing his lanyard. | 홈윅 선배님은 벌써 명찰 끈을 풀고 계신단다. | El señor Holmwyck ya se está quitando la acreditación. | 霍姆威克先生已經在解下識別證掛繩了。
? ask what he does | 직업을 물어봐요 | pregúntele a qué se dedica | 問他做哪行的 ++g
  s: An excellent question. One moment. | 훌륭한 질문입니다. 잠시만요. | Excelente pregunta. Un momento. | 好問題。請稍候。
end
s: He owns a car wash. | 세차장 사장이랍니다. | Tiene un túnel de lavado. | 他開洗車場的。
h: [EMOTICON;angry]
in g
g: woke up. heard honking | 깼음. 꽥꽥 소리 나서 | me he despertado. oí graznidos | 醒了。聽到鵝叫
s: The claim has been withdrawn. The gentleman is up the flagpole. | 청구는 철회되었습니다. 신사분은 깃대 꼭대기에 계십니다. | La reclamación ha sido retirada. El caballero está en lo alto del mástil. | 認領已撤回。那位先生現在在旗桿頂上。
g: you can't fake it anyway | 어차피 속일 수 없음 | igual no se puede fingir | 反正裝不來
g: weather knows its person | 날씨는 제 사람을 앎 | el tiempo conoce a su persona | 天氣認得它的人
? How does it show that it knows? | 안다는 걸 어떻게 보여 줘요? | ¿Y cómo demuestra que la conoce? | 它怎麼表示它認得？ ++y
  g: goes quiet. rains straight down | 조용해짐. 비가 똑바로 내림 | se calla. llueve recto | 變安靜。雨直直落
? So we just parade it past everyone! | 그럼 모두 앞으로 행진시키면 되겠네요! | ¡Pues la paseamos delante de todo el mundo! | 那就帶它去給每個人看一遍！ ++j
  g: nine thousand people. sure | 구천 명. 그러시든가 | nueve mil personas. claro | 九千個人。好喔
? like you and the jar | 당신이랑 그 병처럼요 | como tú y el tarro | 就像你和那個罐子 ++g
  g: going back to bed | 다시 자러 감 | me vuelvo a la cama | 回去睡了
end
h: It is never the ones who come to the counter, you know. It is the ones who walk past it very fast. | 창구로 오는 사람들은 절대 아니란다. 창구 앞을 아주 빨리 지나가는 사람들이지. | Nunca son los que se acercan al mostrador, ¿sabes? Son los que pasan por delante muy deprisa. | 從來都不是走到櫃台前的人，你知道嗎？是那些快步走過櫃台的人。
* h: Like the cheesemonger, though he has other reasons. I shall have him write to you. | 치즈 장수처럼 말이야. 그 사람은 사정이 따로 있지만. 너한테 편지를 쓰라고 하마. | Como el quesero, aunque él tiene otros motivos. Haré que te escriba. | 就像那位乳酪商，雖然他另有原因。我會叫他寫信給你。
[Add;cheesemonger]
[MSG;c1_1_4_1_g]
[MSG;c1_1_4_2_h]

room 5 at=19:00 call=5_6_j with=j,y
title The strait | 해협 | El estrecho | 海峽
[Bgm;j]
in you
j: evening patrol!! netted two gusts and somebody's heatwave | 저녁 순찰!! 돌풍 두 개랑 누군가의 폭염 잡았어!! | ¡¡patrulla de tarde!! he cazado dos ráfagas y la ola de calor de alguien | 傍晚巡邏！！網到兩陣強風和某人的熱浪！！
y: Well done! Did you get the sunbeam off Gannet Rock? It's been out there since spring. | 잘했어요! 가넷 바위 앞바다 햇살은 잡았어요? 봄부터 거기 있었는데. | ¡Bien hecho! ¿Cogiste el rayo de sol de la Roca del Alcatraz? Lleva ahí desde la primavera. | 做得好！鰹鳥岩外海那道陽光抓到了嗎？它從春天就在那裡了。
j: that's over the water | 거긴 바다 위잖아 | eso está sobre el agua | 那在海上欸
y: Only a little way. | 조금만 나가면 되는데요. | Solo un poquito. | 只要飛出去一點點。
j: the light was wrong | 빛이 별로였어 | la luz no era buena | 光線不對
? The sunbeam can wait. Get home safe. | 햇살은 기다려 줄 거예요. 조심히 들어가요. | El rayo puede esperar. Vuelve sana y salva. | 陽光可以等。平安回家就好。 ++y
  j: you sound like Pellaro. it's like being hugged by two sofas | 펠라로처럼 말하네. 소파 두 개한테 안기는 기분이야 | hablas como Pellaro. es como si me abrazaran dos sofás | 你講話跟佩拉羅一樣。好像被兩張沙發抱住
? I'd fly out there with you. | 같이 날아가 줄 수도 있어요. | Yo volaría hasta allí contigo. | 我願意陪妳飛過去。 ++j
  j: ...you would, wouldn't you. you don't even know how bad I am at it | ...진짜 그럴 거지, 너. 내가 그거 얼마나 못하는지도 모르면서 | ...lo harías, ¿verdad? ni siquiera sabes lo mala que soy en eso | ……你真的會，對吧。你根本不知道我有多不行
? the light's often wrong | 빛은 자주 별로죠 | la luz falla mucho | 光線常常不對 ++g
  j: THANK you. it's a known problem with light | 고마워!! 빛의 고질병이라고!! | ¡GRACIAS! es un problema conocido de la luz | 謝謝！！這是光線的老毛病！！
end
j: anyway I'm fine!! | 아무튼 난 괜찮아!! | ¡¡total, que estoy bien!! | 反正我沒事！！
[SFX;drizzle]
m: Rainfall reported in the Keeper's kitchen. | 보호자 댁 부엌에 강우가 관측되었습니다. | Se registran lluvias en la cocina de la custodia. | 保管員家廚房測得降雨。
y: That's twice now. | 벌써 두 번째예요. | Ya van dos. | 這是第二次了。
j: it's a RAIN cloud, it's allowed | 비구름이잖아!! 비 좀 올 수도 있지!! | es una nube de LLUVIA, tiene permiso | 它是「雨」雲！！下雨很正常啊！！
? It sounded sorry for you. | 구름이 미렐카를 안쓰러워하는 것 같았어요. | Parecía que lo sentía por ti. | 它聽起來像在替妳難過。 ++y
  j: well tell it to stop being so perceptive | 그럼 눈치 좀 그만 보라고 전해 | pues dile que deje de ser tan perspicaz | 那叫它不要這麼敏銳
? Tell me about the race some time. | 언제 그 경주 얘기 해 줘요. | Cuéntame lo de la carrera algún día. | 哪天跟我說說那場比賽吧。 ++j
  j: who said there was a race. there was a race. some time | 누가 경주가 있었대. 있었어. 언젠가 | quién ha dicho que hubo una carrera. hubo una carrera. algún día | 誰說有比賽了。是有比賽。改天吧
? i'll get the mop | 대걸레 가져올게요 | voy a por la fregona | 我去拿拖把 ++g
  j: sorry about your floor | 바닥 미안 | perdón por tu suelo | 抱歉弄濕你的地板
end
y: I've left soup on the mooring post, Mirelka. It's leek. | 미렐카, 계류 기둥에 수프 놔뒀어요. 대파 수프예요. | Te he dejado sopa en el noray, Mirelka. Es de puerro. | 米蕾卡，我在繫纜柱上放了湯。是韭蔥湯。
j: it's always leek | 맨날 대파야 | siempre es de puerro | 每次都是韭蔥
j: thanks | 고마워 | gracias | 謝啦
[MSG;c1_1_5_1_j]
[MSG;c1_1_5_2_y]

room 6 at=22:15 with=g,y,j
title An experiment | 실험 | Un experimento | 實驗
[Bgm;g2]
in you
g: theory. need volunteers | 가설 있음. 지원자 구함 | teoría. necesito voluntarios | 有個理論。徵志願者
g: say something untrue, mirelka | 거짓말 해 봐, 미렐카 | di algo falso, mirelka | 說句假話，米蕾卡
j: I have never hit a cow | 난 소를 들이받은 적이 한 번도 없어 | nunca he atropellado una vaca | 我從來沒撞過牛
m: No rainfall. | 강우 없음. | Sin lluvias. | 無降雨。
g: not lies, then. pellaro. how's your back | 거짓말은 아님. 펠라로. 허리 어때 | no son las mentiras. pellaro. qué tal la espalda | 不是謊話。佩拉羅。你的背怎樣
y: Oh, it's fine. | 아, 괜찮아요. | Oh, bien, estoy bien. | 喔，沒事。
[SFX;drizzle]
m: Rainfall reported in the Keeper's kitchen. | 보호자 댁 부엌에 강우가 관측되었습니다. | Se registran lluvias en la cocina de la custodia. | 保管員家廚房測得降雨。
y: [EMOTICON;shocked]
g: rains when you say fine | 괜찮다고 하면 비 옴 | llueve cuando dices bien | 說沒事就下雨
g: and aren't | 안 괜찮으면서 | y no lo estás | 明明有事
? Pellaro, what happened to your back? | 펠라로, 허리는 어쩌다 그랬어요? | Pellaro, ¿qué te ha pasado en la espalda? | 佩拉羅，你的背怎麼了？ ++y
  y: I carried a frost upstairs. It looked tired. | 서리를 위층까지 업어다 줬어요. 피곤해 보여서요. | Subí una helada por las escaleras. Parecía cansada. | 我把一場霜揹上樓。它看起來很累。
? We own a LIE DETECTOR for FEELINGS! | 우리한테 무려 감정 거짓말 탐지기가 생겼다고요! | ¡Tenemos un DETECTOR DE MENTIRAS para SENTIMIENTOS! | 我們有一台「心情測謊機」了！ ++j
  j: we must never let Corvin near it, he'd flood the county | 코르빈은 절대!! 근처에 오면 안 돼!! 온 동네가 물에 잠길걸 | que Corvin NUNCA se acerque, inundaría la comarca | 絕對不能讓柯爾文靠近！！整個郡都會淹掉
? elegant work, drav | 깔끔한 실험이네요, 드라브 | qué elegante, drav | 漂亮，德拉夫 ++g
  g: had a spare night | 밤이 하나 남아서 | me sobraba una noche | 剛好有一晚空著
end
y: The poor thing. Then whoever lost it must have said they were fine, that day. And it's been waiting ever since for the rest of the sentence. | 가엾어라. 그럼 미즐을 잃어버린 사람은 그날 괜찮다고 말했나 봐요. 미즐은 그 뒤로 쭉 못다 한 말을 기다려 온 거고요. | Pobrecita. Entonces quien la perdió debió de decir que estaba bien, aquel día. Y desde entonces espera el resto de la frase. | 可憐的小傢伙。那弄丟它的人，那天一定說了自己沒事。它從那以後就一直在等那句沒說完的話。
j: ok that's the saddest thing I ever heard and I'm eating crisps | 와, 내가 들어 본 것 중에 제일 슬픈 얘기야. 나 지금 과자 먹고 있었는데!! | vale, es lo más triste que he oído nunca y estoy comiendo patatas fritas | 好，這是我聽過最悲傷的事，而我正在吃洋芋片！！
? Let's all try not to say it for a while. | 당분간 다들 그 말은 하지 말아 봐요. | Intentemos no decirlo durante un tiempo. | 大家暫時都別說那句話吧。 ++y
  y: I'll have to learn some other words. | 다른 말을 배워야겠네요. | Tendré que aprenderme otras palabras. | 那我得學些別的話了。
? We'll find them, and they'll finish it. | 주인을 찾아서 그 말을 끝맺게 해요. | Encontraremos a su dueño y terminará la frase. | 我們會找到那個人，讓他把話說完。 ++j
  j: YES. by FORCE if necessary. gentle force | 그래!! 필요하면 힘으로!! 살살 힘으로 | SÍ. a la FUERZA si hace falta. fuerza suave | 對！！必要時用「強」的！！溫柔地強
? and how are you, drav | 그럼 드라브는 어때요 | y tú qué tal, drav | 那你呢，德拉夫 ++g
  g: adequate | 적당함 | pasable | 還行
  m: No rainfall. | 강우 없음. | Sin lluvias. | 無降雨。
end
g: buy a bucket, keeper | 양동이 사 둬, 보호자 | cómprate un cubo, custodia | 去買個水桶，保管員
[MSG;c1_1_6_1_g]
[MSG;c1_1_6_2_y]

texts text_message_mc_answered

text c1_1_1_1_g
g: ninth step. cocoa now | 아홉 번째 계단. 이제 코코아 | el noveno escalón. ahora es cacao | 第九階。現在是可可
g: she's asleep on the sacks | 자루 위에서 잠듦 | se ha dormido en los sacos | 她在麻袋上睡著了

text c1_1_1_2_j
j: woke up in the cellar with a blanket on me. Drav says he didn't. also the jar was glowing a bit, is that normal | 지하실에서 깼는데 담요가 덮여 있었어. 드라브는 자기 아니래. 그리고 그 병 살짝 빛나던데, 원래 그래?? | me he despertado en el sótano con una manta encima. Drav dice que él no ha sido. y el tarro brillaba un poco, ¿eso es normal? | 在地窖醒來，身上蓋著毯子。德拉夫說不是他。還有那個罐子有點在發光，正常嗎？？

text c1_1_2_1_y
y: The vents are shut. It's raining, so Torvane's forecast is as reliable as ever. Sorry I went quiet about the plums. I don't know why it stuck. | 환기창 닫았어요. 비가 와요. 토르베인 예보는 오늘도 어김없이 틀렸어요. 그 점은 참 믿음직하죠. 자두 얘기에 말이 없어져서 죄송해요. 왜 그게 자꾸 걸리는지 모르겠어요. | Ya he cerrado las ventilaciones. Está lloviendo, así que el pronóstico de Torvane es tan fiable como siempre. Perdona que me quedara callado con lo de las ciruelas. No sé por qué se me ha quedado dentro. | 通風窗關好了。外面在下雨，可見托爾雯的預報還是一樣靠得住。抱歉，剛才聊到李子我就不吭聲了。不知道為什麼，那件事一直卡在心裡。

text c1_1_2_2_h
h: Today's correction, my barometer: a sun like a brass gong, exactly as forecast, only behind a great deal of rain. The infant shall have its first lesson when it is ready. Bring earplugs. | 오늘의 정정 예보다, 나의 기압계야. 예보대로 놋쇠 징 같은 해가 떴단다. 엄청난 비 뒤에 숨어서 말이지. 아기의 첫 수업은 준비가 되는 대로 하마. 귀마개를 챙기렴. | Corrección del día, barómetro mío: un sol como un gong de latón, tal como anuncié, solo que detrás de muchísima lluvia. La criatura tendrá su primera clase cuando esté preparada. Trae tapones para los oídos. | 我的氣壓計，今日更正：太陽亮如銅鑼，完全如我所報，只是躲在一大片雨後面。小寶貝準備好了，就給它上第一堂課。記得帶耳塞。

text c1_1_3_1_s
s: Dear {0}, thirty-six lamp posts now bear a poster. Mr Holmwyck has eaten the other four, and a length of string. He is not sorry. Regards, Corvin. | {0} 님께. 가로등 서른여섯 개에 포스터를 붙였습니다. 나머지 네 장은 홈윅 선배님이 끈 한 토막과 함께 드셨습니다. 반성하는 기색은 없으십니다. 코르빈 드림. | A la atención de {0}: treinta y seis farolas lucen ya un cartel. El señor Holmwyck se ha comido los otros cuatro, y un trozo de cuerda. No muestra arrepentimiento. Atentamente, Corvin. | {0}台鑒：三十六根路燈已貼上海報。其餘四張連同一截繩子，已被霍姆威克先生吃掉。他毫無悔意。柯爾文敬上。

text c1_1_3_2_j
j: dropped a box anyway. a SMALL one. from a LOW height. Corvin has written me down as precipitation | 결국 상자 하나 떨어뜨렸어. 작은 거!! 낮은 데서!! 코르빈이 나를 강수로 기록했어 | al final he soltado una caja. una PEQUEÑA. desde MUY poca altura. Corvin me ha apuntado como precipitación | 結果我還是丟了一箱。小箱的！！從很低的地方！！柯爾文把我登記成「降水」了

text c1_1_4_1_g
g: flagpole man came down | 깃대 남자 내려옴 | el del mástil ya bajó | 旗桿男下來了
g: goose allowed it | 거위가 허락함 | el ganso lo permitió | 鵝准的

text c1_1_4_2_h
h: A true claimant will not say "wet", my barometer. They will say which wet. Remember that when the right one comes. I forecast that it will be a Tuesday. | 진짜 주인은 '축축했다'고만 하지 않는단다, 나의 기압계야. 어떤 축축함이었는지를 말하지. 제 주인이 나타나거든 기억하렴. 그날은 화요일이리라 예보하마. | Quien reclama de verdad no dice «mojado», barómetro mío. Dice qué clase de mojado. Recuérdalo cuando llegue la persona indicada. Pronostico que será un martes. | 真正的失主不會只說「濕濕的」，我的氣壓計。他會說出是哪一種濕。等對的人來了，你要記得。我預報那天會是星期二。

text c1_1_5_1_j
j: soup was leek. ate it on the mooring post, looking at the water. didn't like the water. liked the soup | 수프는 대파였어. 계류 기둥에 앉아서 바다 보면서 먹었어. 바다는 별로였고. 수프는 좋았어 | la sopa era de puerro. me la tomé en el noray mirando el agua. el agua no me gustó. la sopa sí | 湯是韭蔥的。我坐在繫纜柱上看著海喝完。海不怎麼樣。湯很好

text c1_1_5_2_y
y: The sunbeam off Gannet Rock can wait another season. It's been very patient. So has Mirelka, in her way. | 가넷 바위 햇살은 한 철 더 기다려도 돼요. 지금까지도 잘 참아 줬거든요. 미렐카도 나름대로 잘 참고 있고요. | El rayo de sol de la Roca del Alcatraz puede esperar otra temporada. Ha sido muy paciente. Y Mirelka también, a su manera. | 鰹鳥岩那道陽光可以再等一季。它一直很有耐心。米蕾卡也是，用她自己的方式。
? Has she always been afraid of the sea? | 미렐카는 원래 바다를 무서워했어요? | ¿Siempre le ha dado miedo el mar? | 她一直都怕海嗎？ +y
  y: Not always. Ask her about the race one day. Gently. | 원래는 아니었어요. 언젠가 그 경주 얘기를 물어봐 주세요. 살살요. | No siempre. Pregúntale por la carrera algún día. Con tacto. | 不是一直都怕。哪天問問她那場比賽吧。溫柔一點。
? Thanks for the soup, Pellaro. | 수프 고마워요, 펠라로. | Gracias por la sopa, Pellaro. | 謝謝你的湯，佩拉羅。
  y: Oh, it was hers. But you're welcome. There's more if Mizzle wants some. | 아, 그건 미렐카 몫이었어요. 그래도 천만에요. 미즐이 먹고 싶어 하면 더 있어요. | Oh, era para ella. Pero de nada. Queda más, si Mizzle quiere. | 啊，那是給她的。不過不客氣。濛濛想喝的話還有。
end

text c1_1_6_1_g
g: got you a bucket | 양동이 사 옴 | te compré un cubo | 幫你買了水桶
g: it's on your step | 문 앞에 둠 | está en tu escalón | 放你家門口

text c1_1_6_2_y
y: I've written the other words on a seed packet: splendid, middling, damp, bearing up. I'll practise on the leeks. | 다른 말들을 씨앗 봉투에 적어 뒀어요. 근사해요, 그럭저럭이에요, 눅눅해요, 버티는 중이에요. 대파들한테 연습해 볼게요. | He apuntado las otras palabras en un sobre de semillas: estupendo, regular, húmedo, tirando. Practicaré con los puerros. | 我把別的說法寫在種子袋上了：好極了、普普通通、有點潮、還撐得住。我先對韭蔥練習。

texts text_message

text c1_1_3_y
y: We made posters! I saved you one. It's the one where Mizzle's eyes came out level. | 포스터를 만들었어요! 하나 남겨 뒀어요. 미즐 눈이 삐뚤지 않게 나온 걸로요. | ¡Hemos hecho carteles! Te he guardado uno: aquel en el que a Mizzle le salieron los ojos a la misma altura. | 我們做了海報！幫你留了一張，是濛濛兩隻眼睛畫得一樣高的那張。

text c1_1_4_h
h: An impostor came for your cloud, my barometer. He has been dealt with. Do not ask about the flagpole. | 사기꾼이 네 구름을 노리고 왔었단다, 나의 기압계야. 처리는 끝났지. 깃대 얘기는 묻지 마라. | Un impostor vino a por tu nube, barómetro mío. Ya nos hemos ocupado de él. No preguntes por el mástil. | 有個冒牌貨來搶你的雲，我的氣壓計。已經處理掉了。別問旗桿的事。

text c1_1_5_y
y: If your kitchen got wet around seven, that was us. Sorry. Mirelka's had a long day. | 일곱 시쯤 부엌이 젖었다면 저희 때문이에요. 죄송해요. 미렐카가 힘든 하루를 보냈거든요. | Si se te mojó la cocina sobre las siete, fuimos nosotros. Perdón. Mirelka ha tenido un día largo. | 如果你家廚房七點左右濕了，那是我們害的。抱歉。米蕾卡今天很辛苦。

text c1_1_6_g
g: don't say "i'm fine" indoors | 실내에서 "괜찮아" 금지 | no digas «estoy bien» en casa | 室內別說「我沒事」
g: will explain | 나중에 설명함 | ya te explicaré | 之後解釋
