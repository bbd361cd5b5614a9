# As event scripts, these leave no record in the player's save slot.
script heatwave key=HEATWAVE group=HEATWAVE event

room 1 at=09:00 with=s,y
title One July, used | 중고 7월 하나 | Un julio, usado | 二手的七月
[Bgm;chat]
s: A gentleman has handed in a July. He says that it was in his loft. | 어느 신사분이 7월을 하나 맡기셨습니다. 다락에 있었다고 합니다. | Un caballero ha entregado un julio. Dice que estaba en su desván. | 有位先生送來了一個七月。他說是在閣樓找到的。
y: Is that why the stamps have curled up? | 그래서 우표가 돌돌 말렸나요? | ¿Por eso se han enroscado los sellos? | 所以郵票才會捲起來嗎？
? Where have you put it? | 어디에 두셨어요? | ¿Dónde lo ha puesto? | 您把它放哪了？
  s: In the stationery cupboard. | 문구류 보관함에 두었습니다. | En el armario del material de oficina. | 放在文具櫃裡。
? Does the lid fit? | 뚜껑은 맞아요? | ¿Cierra bien la tapa? | 蓋子蓋得上嗎？
  s: It very nearly does. | 거의 맞습니다. | Casi, casi. | 差一點就蓋上了。
end
s: I foresee no difficulty. Regards, Corvin. | 아무 문제 없으리라 봅니다. 코르빈 드림. | No preveo ninguna dificultad. Atentamente, Corvin. | 我預計不會有任何問題。柯爾文敬上。

room 2 at=11:00 with=s,j
title The lid | 뚜껑 | La tapa | 蓋子
j: WHO OPENED THE CUPBOARD | 누가 보관함 열었어!!! | QUIÉN HA ABIERTO EL ARMARIO | 誰打開櫃子的！！！
s: I required a paper clip. | 클립이 하나 필요했습니다. | Necesitaba un clip. | 我需要一個迴紋針。
j: my balloon's gone up BY ITSELF | 내 열기구가 혼자 떠올랐다고!! | mi globo ha subido SOLO | 我的熱氣球自己飛起來了！！

room 3 at=13:00 with=y,g
title Wilting | 시들시들 | Marchitos | 都蔫了
y: The leeks are lying down. I've told them it's allowed. | 대파들이 드러누웠어요. 그래도 된다고 말해 줬어요. | Los puerros se han tumbado. Les he dicho que está permitido. | 韭蔥都躺平了。我跟它們說可以躺。
g: cellar is full | 지하실 만원 | el sótano está lleno | 地窖滿了
g: of colleagues | 동료들로 | de compañeros | 滿滿都是同事

room 4 at=14:00 with=h,d
title A cold snap is forecast | 한파 예보 | Se anuncia ola de frío | 寒流預報
h: I have forecast more heat, in the hope of being wrong. | 틀리기를 바라면서 더 더워진다고 예보했단다. | He pronosticado más calor, con la esperanza de equivocarme. | 我預報會更熱，希望自己報錯。
d: Honk. | 꽥. | Cuac. | 嘎。
h: Yes, I know that it has never been so hot. Even my errors are melting. | 그래, 이렇게 더운 적이 없었다는 건 안다. 내 오보까지 녹아내리는구나. | Sí, ya sé que nunca ha hecho tanto calor. Hasta mis errores se derriten. | 對，我知道從沒這麼熱過。連我的錯誤都融化了。

room 5 at=15:00 with=j,y
title Ice cream by air | 하늘에서 온 아이스크림 | Helado por vía aérea | 空運冰淇淋
j: I've flown in six ice creams!! | 아이스크림 여섯 개 공수해 왔어!! | ¡¡He traído seis helados por aire!! | 我空運了六支冰淇淋！！
y: It's a lovely soup. | 근사한 수프가 됐네요. | Es una sopa riquísima. | 變成很棒的湯了。
? I'll have the pink one. | 저는 분홍색이요. | Yo quiero el rosa. | 我要粉紅色的。
  j: they're ALL the pink one now | 이젠 전부 분홍색이야!! | ahora son TODOS el rosa | 現在全部都是粉紅色的了！！
? Save some for Mizzle. | 미즐 것도 남겨 둬요. | Guardad un poco para Mizzle. | 留一點給濛濛。
  y: It's gone so small. It's sitting in an egg cup. | 미즐이 엄청 작아졌어요. 달걀 컵 안에 앉아 있어요. | Se ha quedado diminuta. Está sentada en una huevera. | 它變得好小。坐在蛋杯裡。
end

room 6 at=16:00 with=s,x
title An inspection | 시찰 | Una inspección | 視察
x: The Bureau has detected an unscheduled July. | 표준 날씨국이 예정에 없는 7월을 감지했습니다. | La Dirección ha detectado un julio no programado. | 本局偵測到一個未排定的七月。
s: It is being held pending enquiries. | 조사가 끝날 때까지 보관 중입니다. | Se encuentra retenido a la espera de averiguaciones. | 該物正暫時扣留，待查。
x: It is being held by a chair wedged under a handle. | 손잡이 밑에 의자를 끼워서 붙잡아 두고 있군요. | Lo retiene una silla encajada bajo el picaporte. | 扣留它的是一張卡在門把下的椅子。

room 7 at=18:00 with=g,u
title Night does not help | 밤이 와도 | La noche no ayuda | 入夜也沒用
g: cant sleep | 잠이 안 옴 | no puedo dormir | 睡不著
u: I remember... that July. It was the year... the school stayed shut. | 그 7월을... 기억합니다. 그해에는... 학교가 문을 닫았지요. | Recuerdo... ese julio. Fue el año... en que la escuela no abrió. | 我記得……那個七月。那年……學校一直沒開。
g: whose was it | 누구 거였는데 | de quién era | 是誰的
u: Ask... who learned to swim. | 누가... 수영을 배웠는지 물어보십시오. | Pregunte... quién aprendió a nadar. | 請去問……誰學會了游泳。

room 8 at=09:00 with=s,h
title The ledger | 장부 | El registro | 帳本
s: Eleven children learned to swim that summer. Ten have left the island. | 그해 여름 아이 열한 명이 수영을 배웠습니다. 열 명은 섬을 떠났고요. | Aquel verano once niños aprendieron a nadar. Diez se han ido de la isla. | 那年夏天有十一個孩子學會了游泳。十個已經離開了島。
h: And the eleventh? | 그럼 열한 번째는? | ¿Y el undécimo? | 那第十一個呢？
s: He brings the post. | 우편물을 나르고 있습니다. | Trae el correo. | 他在送郵件。

room 9 at=11:00 with=v,j
title The captain | 선장 | El capitán | 船長
j: Captain!! Did you lose a JULY?? | 선장님!! 7월 잃어버렸어요?? | ¡¡Capitán!! ¿¿Ha perdido un JULIO?? | 船長！！你弄丟了一個七月嗎？？
v: Put one down somewhere. Best I ever had. | 어디다 하나 내려놨었지. 내 평생 최고의 7월이었소. | Dejé uno en algún sitio. El mejor que he tenido. | 是有一個放在哪裡了。我過過最好的一個。
v: Didn't like to use it up. | 다 써 버리기 아까웠소. | No quería gastarlo. | 捨不得用完。

room 10 at=14:00 with=v,s,y
title Signed for | 수령 확인 | Firmado | 簽收
s: Sign here, please. The pen is hot. | 여기 서명해 주십시오. 펜이 뜨겁습니다. | Firme aquí, por favor. El bolígrafo quema. | 請在這裡簽名。筆很燙。
y: What will you do with it? | 그걸로 뭐 하실 거예요? | ¿Qué hará con él? | 您要拿它做什麼？
v: Take it out past the point. Have a swim. | 곶 너머로 가져가서. 수영이나 하지. | Llevarlo más allá del cabo. Darme un baño. | 帶到岬角外面去。游個泳。
? Can we all come? | 우리 다 같이 가도 돼요? | ¿Podemos ir todos? | 我們都可以一起去嗎？
  v: Boat holds twelve. | 배에 열두 명 탈 수 있소. | En el barco caben doce. | 船可以坐十二個人。
? Don't put it back in the loft. | 다락에 다시 넣지 마세요. | No lo vuelva a meter en el desván. | 別再放回閣樓了。
  v: No. Reckon they're for using. | 안 넣소. 쓰라고 있는 거겠지. | No. Supongo que son para usarlos. | 不會了。我想這東西是拿來用的。
end

room 11 at=17:00 with=h,g,j
title Everybody in | 모두 풍덩 | Todos al agua | 全員下水
j: DRAV IS SWIMMING!! IN THE HAT!! | 드라브가 수영한다!! 모자 쓰고!! | ¡¡DRAV ESTÁ NADANDO!! ¡¡CON EL GORRO!! | 德拉夫在游泳！！戴著帽子！！
g: its a swimming hat | 수영모임 | es un gorro de natación | 這是泳帽
h: I am floating, and I wish it to be known that I am superb at it. | 나는 물에 떠 있단다. 그리고 아주 기막히게 잘 뜬다는 걸 다들 알아 두렴. | Estoy flotando, y quiero que conste que lo hago de maravilla. | 我在漂浮，而且我要大家知道，我漂得棒極了。

room 12 at=21:00 with=s,y,d
title A cool evening | 선선한 저녁 | Una tarde fresca | 涼爽的傍晚
y: Mizzle's back to its proper size. It's raining on the step, just for the smell. | 미즐이 원래 크기로 돌아왔어요. 냄새 좋으라고 계단에 비를 뿌리고 있어요. | Mizzle ha vuelto a su tamaño. Está lloviendo en el escalón, solo por el olor. | 濛濛恢復原來的大小了。它在台階上下雨，只為了那股味道。
s: One July, returned to its owner and entirely spent. | 7월 하나, 소유자에게 반환되어 남김없이 사용됨. | Un julio, devuelto a su dueño y gastado por completo. | 七月一個，已歸還物主，並已用罄。
y: [IMG;heatwave]
d: Honk. | 꽥. | Cuac. | 嘎。

script leekshow key=LEEKSHOW group=LEEKSHOW event

room 1 at=08:00 with=y,j
title The contender | 출전 선수 | El aspirante | 參賽者
[Bgm;y_fun]
y: This is Gerald. He's three feet long and I've told him it's only a bit of fun. | 이쪽은 제럴드예요. 길이가 90센티미터인데, 그냥 재미로 나가는 거라고 말해 뒀어요. | Este es Gerald. Mide casi un metro y le he dicho que solo es por diversión. | 這是傑洛德。他有九十公分長，我跟他說這只是好玩而已。
j: CRUSH THEM, GERALD | 박살 내, 제럴드!!! | APLÁSTALOS, GERALD | 把他們打趴，傑洛德！！！
? He looks like a winner. | 우승할 것 같은 얼굴이에요. | Tiene pinta de ganador. | 他看起來就是冠軍相。
  y: Don't. He'll get ideas. | 그러지 마요. 쟤가 헛바람 들어요. | No digas eso. Se le subirá a la cabeza. | 別這樣說。他會得意忘形的。
? Is a private cloud allowed? | 개인 구름 써도 돼요? | ¿Se permite una nube privada? | 可以用私人的雲嗎？
  y: I asked. They said nobody had ever been silly enough. | 물어봤어요. 그런 바보 같은 짓을 한 사람은 아무도 없었대요. | Lo pregunté. Dijeron que nadie había sido nunca tan tonto. | 我問過了。他們說從沒有人傻到這麼做。
end

room 2 at=12:00 with=y,s late=d
title An incident | 사건 발생 | Un incidente | 突發事件
s: The judges are delayed. There is a goose in the tent. | 심사가 늦어지고 있습니다. 천막 안에 거위가 있습니다. | Los jueces se retrasan. Hay un ganso en la carpa. | 評審延遲了。帳篷裡有一隻鵝。
in d
d: Honk. | 꽥. | Cuac. | 嘎。
y: He's only had the end. Gerald's being very brave. | 끝부분만 드셨어요. 제럴드가 아주 의연하게 버티고 있어요. | Solo se ha comido la punta. Gerald está siendo muy valiente. | 他只吃了尾端。傑洛德表現得很勇敢。

room 3 at=17:00 with=y,h,g
title Second again | 또 2등 | Segundo otra vez | 又是第二
y: Second! By one inch. It's the inch that Holmwyck had. | 2등이에요! 2.5센티미터 차이로요. 홈윅 선배님이 드신 바로 그만큼이요. | ¡Segundo! Por dos centímetros. Los que se comió Holmwyck. | 第二名！差了兩公分半。正好是霍姆威克吃掉的那一截。
h: An outrage. I shall forecast at them. | 말도 안 돼. 저들에게 예보를 퍼부어 주마. | Es un escándalo. Pienso pronosticarles algo. | 太過分了。我要對他們發布預報。
y: No, I'm glad. I wouldn't know where to stand if I won. | 아뇨, 전 좋아요. 우승했으면 어디에 서야 할지 몰랐을 거예요. | No, me alegro. Si ganara no sabría dónde ponerme. | 不，我很高興。要是贏了，我都不知道該站哪裡。
y: [IMG;leekshow]
g: soup at eight | 수프는 여덟 시 | sopa a las ocho | 八點喝湯
