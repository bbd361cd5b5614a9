route g DRAV forks=7,9,10 guests=beekeeper,twins,shepherd,laundress,doctor,plumber,postwoman,teacher,bellringer,mender,fishwife,tubist

day 5 at=01:00
The ninth step | 아홉 번째 계단 | El noveno escalón | 第九階
g: you came. mind the step | 왔네. 계단 조심 | has venido. ojo con el escalón | 你來了。小心台階
g: posted your invitations. don't thank | 초대장 부쳤음. 고맙단 말 금지 | mandé tus invitaciones. no me des las gracias | 邀請函寄了。不用謝
g: that's the jar. top shelf | 그게 그 병. 맨 위 선반 | ese es el tarro. estante de arriba | 那就是罐子。最上層
? what was the harbour called | 그 항구 이름이 뭐였어요 | cómo se llamaba el puerto | 那個港口叫什麼 +35g
  g: skerrow. nobody's asked since | 스케로. 그 뒤로 아무도 안 물어봄 | skerrow. nadie lo había preguntado | 斯凱羅。之後沒人問過
? never open it. never | 절대 열지 마요. 절대 | no lo abras nunca. nunca | 永遠別打開。永遠 +19gb
  g: that's the plan | 그럴 생각 | ese es el plan | 本來就這麼打算
? It's chilly down here. | 여긴 좀 쌀쌀하네요. | Aquí abajo hace fresco. | 下面有點冷。
end

day 6 at=01:00
Inventory | 재고 조사 | Inventario | 盤點
g: four thousand fogs. all labelled | 안개 사천 병. 전부 꼬리표 붙음 | cuatro mil nieblas. todas etiquetadas | 四千罐霧。全都貼了標籤
g: mine's got no label | 내 건 꼬리표 없음 | la mía no tiene etiqueta | 我的沒標籤
? what would it say | 붙인다면 뭐라고 적을 거예요 | qué pondría | 要寫什麼 +35g
  g: "morning i left. didn't wave" | "떠난 아침. 손 안 흔듦" | «la mañana que me fui. no dije adiós» | 「離開那天早上。沒揮手」
? it only needs you | 그 병엔 당신만 있으면 돼요 | solo te necesita a ti | 它只需要你 +19gb
  g: and i only need it | 나도 그것만 있으면 됨 | y yo solo la necesito a ella | 我也只需要它
? Four thousand is a lot. | 사천이면 엄청 많네요. | Cuatro mil son muchas. | 四千罐好多。
end

day 7 at=01:00
A quarter inch | 6밀리미터 | Seis milímetros | 六公釐
g: level's down. quarter inch | 줄었음. 6밀리 | ha bajado el nivel. seis milímetros | 水位降了。六公釐
s: No seal is perfect, I am afraid. It has perhaps a year. Regards, Corvin. | 유감이지만 완벽한 밀봉은 없습니다. 아마 일 년쯤 남았을 겁니다. 코르빈 드림. | Me temo que ningún sellado es perfecto. Le queda quizá un año. Atentamente, Corvin. | 恐怕沒有完美的密封。大概還能撐一年。柯爾文敬上。
? so keeping it loses it too | 간직해도 결국 잃는 거네요 | o sea que guardarla también es perderla | 所以留著也會失去 +35g
  g: hate that. say it again | 싫다 그 말. 다시 해 봐 | odio eso. repítelo | 討厭這句。再說一次
? more wax. colder cellar | 밀랍 더. 지하실은 더 차갑게 | más cera. sótano más frío | 多上點蠟。地窖再冷一點 +19gb
  g: fetching the candles | 양초 가지러 감 | voy a por las velas | 去拿蠟燭
? Could it be the light? | 빛 때문일까요? | ¿Será por la luz? | 會不會是光的關係？
end

day 8 at=01:00
A letter from Skerrow | 스케로에서 온 편지 | Una carta de Skerrow | 斯凱羅來的信
j: Drav's got POST. from a SISTER. he's got a SISTER?? | 드라브한테 편지 왔어!! 여동생한테서!! 여동생이 있었어?? | Drav tiene CORREO. de una HERMANA. ¿¿tiene una HERMANA?? | 德拉夫有信！！是妹妹寄的！！他有妹妹？？
g: one a year. never opened | 일 년에 한 통. 안 뜯어 봄 | una al año. nunca las abro | 一年一封。從沒拆過
? i'll sit with you | 옆에 있을게요 | me siento contigo | 我陪你 +25g
  g: she's had three children | 애가 셋이래 | ha tenido tres hijos | 她生了三個孩子
  g: one's called drav. poor thing | 하나는 이름이 드라브. 불쌍하게 | uno se llama drav. pobrecito | 有一個叫德拉夫。可憐的孩子
? it would spoil the old skerrow | 옛날 스케로가 망가질 거예요 | estropearía el skerrow de antes | 會毀掉記憶裡的斯凱羅 +28gb
  g: yes. they've got streetlights now | 응. 요즘은 가로등도 있대 | sí. ahora tienen farolas | 對。現在那裡都有路燈了
? Nice stamp. | 우표 예쁘네요. | Bonito sello. | 郵票真好看。
end

day 9 at=01:00
Daylight | 햇빛 | Luz del día | 白天
y: Drav came up to the greenhouse! In the afternoon! I've put him with the ferns. | 드라브가 온실에 올라왔어요! 오후에요! 고사리들 옆에 앉혀 뒀어요. | ¡Drav ha subido al invernadero! ¡Por la tarde! Lo he puesto con los helechos. | 德拉夫上來溫室了！大白天的！我讓他跟蕨類待在一起。
g: loud, the sun | 시끄럽네, 해가 | cuánto ruido hace el sol | 太陽好吵
? stay five more minutes | 오 분만 더 있어요 | quédate cinco minutos más | 再待五分鐘 +25g
  g: stayed six. showing off | 육 분 있었음. 자랑임 | me quedé seis. para presumir | 待了六分鐘。炫耀一下
? come back down. it's safer | 다시 내려와요. 그게 안전해요 | vuelve abajo. es más seguro | 回下面吧。比較安全 +28gb
  g: on my way | 가는 중 | voy | 這就下去
? Do ferns like him? | 고사리들이 드라브를 좋아해요? | ¿Les cae bien a los helechos? | 蕨類喜歡他嗎？
end

day 10 at=01:00
The lid | 뚜껑 | La tapa | 蓋子
g: someone's calling, in the fog | 누가 부르고 있어, 안개 속에서 | alguien llama, dentro de la niebla | 霧裡有人在喊
g: never heard what. lid's on | 뭐라는지 못 들었음. 뚜껑 닫혀서 | nunca oí qué. la tapa está puesta | 從沒聽清喊什麼。蓋子蓋著
? you could find out tomorrow | 내일 알아낼 수 있잖아요 | mañana podrías averiguarlo | 明天你就能知道了 +25g
  g: then it's gone | 그럼 사라짐 | y entonces se va | 那它就沒了
  g: then i'd know, though | 그래도 알게는 되겠지 | pero entonces lo sabría | 不過，我就知道了
? imagine it. that lasts longer | 상상만 해요. 그게 더 오래가요 | imagínatelo. dura más | 用想像的。那樣比較持久 +36gb
  g: nineteen years so far | 지금까지 십구 년 | diecinueve años, de momento | 目前撐了十九年
? Probably a gull. | 아마 갈매기겠죠. | Será una gaviota. | 大概是海鷗吧。
end

day 11
Upstairs | 위층 | Arriba | 樓上
g: ironed my cap | 모자 다렸음 | planché el gorro | 帽子燙好了
h: He has asked for a chair in the room where the PEOPLE are. Doors at noon, my barometer, and ten witnesses. See to your letters. | 그 애가 '사람들'이 있는 방에 의자를 놔 달라는구나! 정오에 문을 연다, 나의 기압계야. 증인은 열 명. 편지를 챙기려무나. | Ha pedido una silla en la sala donde está la GENTE. Abrimos a mediodía, barómetro mío, y hacen falta diez testigos. Ocúpate de tus cartas. | 他要求在「有人」的那個房間放一張椅子！中午開門，我的氣壓計，需要十位見證人。去處理你的信吧。

ending b1
Wax | 밀랍 | Cera | 蠟
[Bg;drav_jar]
g: eleven coats. can't see in | 열한 겹. 안이 안 보임 | once capas. no se ve el interior | 十一層。看不見裡面
g: but it's safe | 그래도 안전 | pero está a salvo | 但很安全
> He sits beside a large ball of wax, and tries to remember what colour fog is. | 그는 커다란 밀랍 덩어리 옆에 앉아, 안개가 무슨 색이었는지 떠올려 보려 한다. | Se sienta junto a una gran bola de cera e intenta recordar de qué color es la niebla. | 他坐在一大團蠟旁邊，努力回想霧是什麼顏色。

ending b1r
Night shift | 야간 근무 | El turno de noche | 夜班
[Bg;fog_cellar]
g: \std\g\0\0\m thought you were quiet | \std\g\0\0\m 조용한 사람인 줄 알았지 | \std\g\0\0\m creía que eras de pocas palabras | \std\g\0\0\m 以為你只是安靜
g: you were just elsewhere | 그냥 딴 데 있었던 거네 | solo estabas en otra parte | 原來你只是不在
> The ninth step is mended that winter. Nobody comes down to notice. | 그해 겨울 아홉 번째 계단은 수리된다. 알아챌 사람은 아무도 내려오지 않는다. | Ese invierno arreglan el noveno escalón. Nadie baja a darse cuenta. | 那年冬天，第九階修好了。沒有人下來注意到。

ending b2
Shelf four thousand and one | 선반 사천일 번 | Estante cuatro mil uno | 第四千零一號架
[Bg;fog_cellar]
> He moves his bed downstairs, and then his chair, and then stops answering the speaking tube. | 그는 침대를 아래층으로 옮기고, 다음엔 의자를 옮기고, 그다음엔 전성관에 대답하지 않는다. | Baja la cama al sótano, luego la silla, y luego deja de contestar al tubo acústico. | 他把床搬到樓下，接著是椅子，然後不再回應傳聲筒。
g: \std\g\0\0\m wrote myself a label | \std\g\0\0\m 나한테 꼬리표 붙였음 | \std\g\0\0\m me escribí una etiqueta | \std\g\0\0\m 給自己寫了張標籤
g: "not to be opened" | "개봉 금지" | «no abrir» | 「禁止開啟」

ending b3
Evaporation | 증발 | Evaporación | 蒸發
[Bg;drav_jar]
> It takes fourteen months. He watches all of it, and it never makes a sound. | 열넉 달이 걸린다. 그는 그 모든 과정을 지켜보고, 안개는 끝내 아무 소리도 내지 않는다. | Tarda catorce meses. Él lo mira todo, y la niebla nunca hace ningún ruido. | 花了十四個月。他從頭看到尾，而它始終沒發出任何聲音。
g: still a good jar | 병은 아직 좋음 | sigue siendo un buen tarro | 罐子還是好罐子

ending b2r
Nobody to hold it | 잡아 줄 사람이 없어 | Nadie que lo sujete | 沒人幫忙扶
[Bg;fog_cellar]
g: \std\g\0\0\m lid's stiff. takes two | \std\g\0\0\m 뚜껑 뻑뻑함. 둘이 해야 됨 | \std\g\0\0\m la tapa está dura. hacen falta dos | \std\g\0\0\m 蓋子很緊。要兩個人
g: didn't like to ask | 부탁하긴 좀 그랬음 | no quise pedirlo | 不好意思開口
> On Claiming Night there is a chair for him in the quiet room. It is very quiet. | 찾아가는 밤, 조용한 방에 그를 위한 의자가 놓인다. 아주 조용하다. | En la Noche de Reclamos hay una silla para él en el cuarto tranquilo. Está muy tranquilo. | 認領之夜，安靜的房間裡有一張他的椅子。非常安靜。

ending normal
Let out | 풀려난 안개 | Suelta | 放出來
[Bg;harbour]
> There are too few witnesses, so he opens it on the harbour wall, with only you. It lasts about a minute. | 증인이 모자라서, 그는 당신만 곁에 둔 채 항구 방파제에서 병을 연다. 안개는 일 분쯤 머문다. | Hay muy pocos testigos, así que lo abre en el espigón del puerto, solo contigo. Dura más o menos un minuto. | 見證人太少，所以他在港口防波堤上打開罐子，身邊只有你。霧大約停留了一分鐘。
g: \std\g\0\0\m my sister. "write, you lump" | \std\g\0\0\m 내 동생. "편지 좀 해, 이 곰탱아" | \std\g\0\0\m mi hermana. «escribe, pedazo de zoquete» | \std\g\0\0\m 我妹妹。「寫信啦，你這個大木頭」
g: got a pen? | 펜 있어? | ¿tienes un boli? | 有筆嗎？

ending good
Skerrow | 스케로 | Skerrow | 斯凱羅
[Bg;lamp_room]
g: \std\g\0\0\l it's mine. i left, and i didn't wave, and i have missed them every day for nineteen years | \std\g\0\0\l 내 거야. 난 떠났고, 손도 안 흔들었고, 십구 년 동안 하루도 빠짐없이 다들 보고 싶었어 | \std\g\0\0\l es mía. me fui, y no dije adiós, y los he echado de menos cada día durante diecinueve años | \std\g\0\0\l 是我的。我走了，沒揮手，十九年來天天都想他們
j: \std\j\0\0\r \dis\g\j that was NINETEEN WORDS | \std\j\0\0\r \dis\g\j 방금 열다섯 단어나 말했어!! | \std\j\0\0\r \dis\g\j eso han sido DIECINUEVE PALABRAS | \std\j\0\0\r \dis\g\j 剛剛那是十九個字耶！！
[Bg;harbour]
> The fog fills the lighthouse, and being claimed, it stays. Somewhere in it a girl is shouting that he can always come back. | 안개가 등대를 가득 채우고, 주인을 찾았으니 떠나지 않는다. 그 안 어딘가에서 한 소녀가 언제든 돌아와도 된다고 외치고 있다. | La niebla llena el faro y, como ya es de alguien, se queda. En algún lugar dentro de ella, una niña grita que siempre puede volver. | 霧充滿了整座燈塔，因為被認領了，所以留了下來。霧裡某處，有個女孩在喊：你隨時都可以回來。
g: \std\g\0\1\m ferry's at six. two tickets | \std\g\0\1\m 연락선 여섯 시. 표 두 장 | \std\g\0\1\m el ferri sale a las seis. dos billetes | \std\g\0\1\m 渡輪六點開。兩張票
[PlayGoodEndingMovie;g]

texts text_message

text g1_3_1_g
g: bad news about the jar | 병 얘기. 나쁜 소식 | malas noticias del tarro | 罐子的事。壞消息
g: come down sometime | 언제 한번 내려와 | baja algún día | 有空下來

text g2_2_1_y
y: Drav came upstairs today, and asked if you'd seen. I said I'd tell you. | 드라브가 오늘 위층에 올라와서, 당신도 봤냐고 물었어요. 제가 전해 주겠다고 했어요. | Drav ha subido hoy y ha preguntado si lo habías visto. Le he dicho que te lo contaría. | 德拉夫今天上樓來了，還問你有沒有看到。我說我會轉告你。
