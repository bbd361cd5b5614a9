# The game tells the lists apart by their sizes at any hour: Original has under 30 lines and not 24, Original and
# AnotherStory together have over 30, and IvrelAfter has exactly 24.
greetings Original,IvrelAfter hours=00_06
g: you're up. good | 안 자네. 좋아 | sigues en pie. bien | 還醒著。很好
y: Can't sleep either? The leeks are the same. | 잠이 안 오세요? 대파들도 그래요. | ¿Tampoco duermes? Los puerros están igual. | 你也睡不著嗎？韭蔥也是。
j: shh!! I'm being QUIET!! | 쉿!! 나 지금 조용히 하는 중!! | ¡¡chis!! ¡¡estoy CALLADA!! | 噓！！我很安靜！！

greetings Original,IvrelAfter hours=07_11
s: Good morning, {0}. The counter is open. | 좋은 아침입니다, {0} 님. 창구를 열었습니다. | Buenos días, {0}. La ventanilla está abierta. | 早安，{0}。櫃檯開始受理。
h: Not a cloud today! Take an umbrella. | 오늘은 구름 한 점 없단다! 우산 챙기렴. | ¡Hoy, ni una nube! Lleva paraguas. | 今天萬里無雲！記得帶傘。
g: morning. good night | 아침이네. 잘게 | buenos días. me acuesto | 早。我去睡了

greetings Original,IvrelAfter hours=12_16
y: Have you had lunch? There's soup. | 점심 드셨어요? 수프 있어요. | ¿Has comido? Hay sopa. | 吃午飯了嗎？有湯喔。
j: look UP!! that's me!! | 위를 봐!! 그게 나야!! | ¡¡mira ARRIBA!! ¡¡soy yo!! | 抬頭看！！那是我！！
s: You are in time for the afternoon stamping. | 오후 도장 시간에 딱 맞춰 오셨군요. | Llega a tiempo para el sellado de la tarde. | 您正好趕上下午的蓋章。

greetings Original,IvrelAfter hours=17_20
h: That sunset is one of mine. | 저 노을은 내 작품이란다. | Ese atardecer es de los míos. | 那片晚霞是我的作品。
j: landed!! on PURPOSE!! | 착륙했어!! 일부러!! | ¡¡aterricé!! ¡¡A PROPÓSITO!! | 降落了！！是故意的！！
y: I'm just calling the clouds in. | 구름들을 불러들이는 중이에요. | Estoy recogiendo a las nubes. | 我正在叫雲回家。

greetings Original,IvrelAfter hours=21_24
g: lamp's lit. come in | 불 켰어. 들어와 | faro encendido. pasa | 燈亮了。進來吧
s: We are closed, but not to you. | 업무는 끝났지만 귀하는 예외입니다. | Estamos cerrados, pero no para usted. | 已經下班了，但您例外。
h: The stars are out. I said that they would not be. | 별이 떴구나. 안 뜬다고 했는데. | Han salido las estrellas. Dije que no saldrían. | 星星出來了。我明明說不會的。

greetings Original,IvrelAfter
y: Oh, {0}! I saved you the dry chair. | 아, {0} 님! 안 젖은 의자를 맡아 뒀어요. | ¡Oh, {0}! Te he guardado la silla seca. | 啊，{0}！我幫你留了乾的椅子。
y: Mizzle's been watching the door for you. | 미즐이 문만 보며 기다렸어요. | Mizzle no dejaba de mirar la puerta. | 濛濛一直望著門等你。
y: Sorry about the puddle. | 물웅덩이는 죄송해요. | Perdón por el charco. | 地上那灘水，不好意思。
j: {0}!! hold this rope!! | {0}!! 이 밧줄 좀 잡아!! | ¡¡{0}!! ¡¡sujeta esta cuerda!! | {0}！！抓住這條繩子！！
j: I checked the gas this time!! roughly!! | 이번엔 가스 확인했어!! 대충!! | ¡¡esta vez miré el gas!! ¡¡más o menos!! | 這次我有檢查瓦斯！！大概！！
j: whatever Corvin says, the field started it | 코르빈이 뭐라든 밭이 먼저 그랬어 | diga lo que diga Corvin, empezó el prado | 不管柯爾文怎麼說，是田先動手的
g: oh. you. good | 아. 너구나. 좋네 | ah. tú. bien | 喔。是你。不錯
g: fogs say hello | 안개들이 안부 전함 | las nieblas saludan | 霧跟你問好
s: Your absence was noted. With regret. | 부재중이셨음을 기록했습니다. 아쉬운 마음으로요. | Se anotó su ausencia. Con pesar. | 您的缺席已記錄在案。深感遺憾。
s: Kindly do not feed the senior employee. | 최고참 직원에게 먹이를 주지 마십시오. | No dé de comer al empleado más antiguo. | 請勿餵食最資深的職員。
s: Wipe your feet, and your cloud. | 발을 닦아 주십시오. 구름도요. | Límpiese los pies, y la nube. | 請擦鞋，雲也擦一下。
h: My barometer! You are rising! | 나의 기압계! 눈금이 오르는구나! | ¡Barómetro mío! ¡Estás subiendo! | 我的氣壓計！你上升了！
h: I forecast that you would not come. Welcome. | 네가 안 올 거라고 예보했지. 어서 오렴. | Pronostiqué que no vendrías. Adelante. | 我預報你不會來。歡迎。

greetings AnotherStory
v: There you are. Tide's about right. | 왔군. 물때가 딱 좋소. | Ahí estás. La marea acompaña. | 你來啦。潮水正好。
v: No hurry. The island isn't going anywhere. | 서두를 것 없소. 섬은 어디 안 가오. | Sin prisa. La isla no se mueve. | 不急。島不會跑。
v: Post for you. Bit salty. | 편지 왔소. 좀 짭짤하오. | Carta para ti. Algo salada. | 有你的信。有點鹹。
v: Tea's in the wheelhouse. | 차는 조타실에 있소. | Hay té en la cabina. | 茶在駕駛艙。
x: You are four minutes early. I have no form for that. | 4분 일찍 오셨군요. 그런 서식은 없는데. | Llega cuatro minutos antes. No tengo impreso para eso. | 你早到四分鐘。我沒有這種表格。
x: This breeze is not to standard. Leave it on. | 이 바람은 규격 외군요. 그냥 두세요. | Esta brisa incumple la norma. Déjela puesta. | 這陣風不合規格。別關掉。
x: I am not enjoying myself. Write that down. | 즐기고 있는 게 아닙니다. 적어 두세요. | No me estoy divirtiendo. Anótelo. | 我並沒有樂在其中。記下來。
x: The goose has my pen. | 거위가 제 펜을 가져갔어요. | El ganso tiene mi pluma. | 鵝拿走了我的筆。
u: ...kssh... one visitor, approaching... good... | ...치직... 방문객 한 명 접근 중... 좋음... | ...kssh... una visita, acercándose... bien... | ……沙沙……一位訪客接近中……良好……
u: ...is anyone receiving... oh... hello... | ...들리십니까... 아... 안녕하십니까... | ...alguien me recibe... oh... hola... | ……有人收到嗎……啊……您好……
u: ...outlook: company, later... | ...전망: 차차 말동무... | ...previsión: compañía, más tarde... | ……展望：稍後有伴……
r: Stand on the rubber mat, please. | 고무 매트 위에 서 줘. | Ponte en la alfombrilla de goma. | 請站在橡膠墊上。
r: It always smells like that. | 원래 이런 냄새 나. | Siempre huele así. | 這味道是正常的。
r: Don't shake my hand for a minute. | 잠깐만 악수하지 마. | No me des la mano todavía. | 先別跟我握手。
r: Fixed it. Different thing's broken now. | 고쳤어. 이젠 딴 게 고장이야. | Arreglado. Ahora falla otra cosa. | 修好了。現在壞的是別的。

greetings IvrelAfter
a: You were about to say hello. Hello. | 인사하려던 참이었죠. 안녕하세요. | Ibas a decir hola. Hola. | 你正要說你好。你好。
a: The kite is out. I'm only holding its place. | 연은 외출 중이에요. 전 자리만 맡고 있어요. | La cometa ha salido. Yo le guardo el sitio. | 風箏出門了。我只是幫它佔位子。
a: My snow is keeping well, thank you. | 제 눈은 잘 지내요. 고마워요. | Mi nieve se conserva bien, gracias. | 我的雪保存得很好，謝謝。
a: I think that it might be spring. | 봄인 것 같기도 해요. | Creo que quizá sea primavera. | 我想可能是春天了。
a: Hold the string, {0}. Feel that? | 줄을 잡아 봐요, {0}. 느껴져요? | Toma el hilo, {0}. ¿Lo notas? | 握住線，{0}。感覺到了嗎？
a: I dreamt you came, so I made two cups. | 당신이 오는 꿈을 꿔서 두 잔을 탔어요. | Soñé que venías y preparé dos tazas. | 我夢到你會來，所以泡了兩杯。
a: Listen. That's the sound of a thaw. | 들어 봐요. 눈 녹는 소리예요. | Escucha. Así suena el deshielo. | 聽。那是融雪的聲音。
a: There's no wind yet. Sit with me. | 아직 바람이 없네요. 같이 앉아요. | Aún no hay viento. Siéntate conmigo. | 還沒起風。陪我坐坐。
