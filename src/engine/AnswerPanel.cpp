/*
 * Keeps the walkthrough lines in two parallel constant tables and looks up one line by level and
 * step. text() asks table() for the language's table, then picks the level's row and the step's
 * entry, checking each index before it is used, so a bad level or step ends in an empty string.
 * The row lengths equal the numbers in stepCount, from which Game sizes its step states, so a step
 * added or removed has to change both tables and that list together. The tables are filled during
 * static initialisation, so a static object elsewhere must not call text() from its constructor:
 * the tables might still be empty.
 */
#include "engine/AnswerPanel.h"

#include "app/Main.h"

namespace engine {

// Each line says how to reach the action that marks its step, so a line may name the few
// moves that lead up to it when no step of their own covers them.
const AnswerPanel::Table AnswerPanel::answerAryEN = {
    // Level 1
    {
        "Look at the tall statue and take the screwdriver.",
        "Open the security panel's cover with the screwdriver.",
        "Pick up the note lying on the floor.",
        "Take the note from the painting's frame.",
        "Take the pliers from the table.",
        "Take the note from the bust.",
        "Set the switches as the notes show (2, 1, 4, 3), cut the wire with the pliers and go "
        "out through the door.",
    },
    // Level 2
    {
        "Pick up the handle lying on the floor.",
        "Fit the handle to the wall case, open it and take the fire extinguisher.",
        "Smash the vase with the extinguisher and take the lock pick.",
        "Read the note on the table.",
        "Open the door panel's lid with the lock pick and turn the knobs to left, right, up.",
        "Go through the open door.",
    },
    // Level 3
    {
        "Set the code box on the table to 7 and 4.",
        "Take the key from the open box.",
        "Unlock the cabinet with the key and take the note.",
        "Enter 4256 on the wall keypad to switch the lasers off.",
        "Take the screwdriver the lasers were guarding.",
        "Unscrew the grate with the screwdriver and go through the exit.",
    },
    // Level 4
    {
        "Take the note from under the chair.",
        "Take the pliers from the cabinet.",
        "Set the clock to 1:46 and take the note inside.",
        "Take the hairpin from the hat.",
        "Combine the pliers and the hairpin into a lock pick and use it on the chest.",
        "Set the pins up, middle, down, up and take the key.",
        "Unlock the exit door with the key from the chest.",
        "Go through the open doorway.",
    },
    // Level 5
    {
        "Take the spike and the glue from the shelf.",
        "Open the pipe with the spike and take the key.",
        "Take the screwdriver handle from the box.",
        "Take the screwdriver tip from the wall.",
        "Unlock the cabinet with the key and turn the circles to match the wall design.",
        "Take the ladder from the cabinet.",
        "Stand the ladder against the wall under the vent.",
        "Make a screwdriver from the glue, the tip and the handle, open the vent and climb out.",
    },
    // Level 6
    {
        "Pick up the handle and the lighter from the floor.",
        "Fit the handle to the drawer, open it and take the weight.",
        "Light the candles in the order 2, 3, 1.",
        "Take the weight behind the raised painting.",
        "Take the key from the shoes.",
        "Unlock the clock's door with the key.",
        "Hang both weights in the clock and take the crowbar.",
        "Pry the planks off the door with the crowbar and go out.",
    },
    // Level 7
    {
        "Pick up the handle from the floor.",
        "Take the wooden piece.",
        "Take the plate, the magnifying glass and the pliers from the shelf.",
        "Swap the painting's pieces until the picture is whole.",
        "Look at the spot behind the painting with the magnifying glass.",
        "Fit the handle and the plate to the box.",
        "Set the figures to triangle, circle, circle, triangle and take the key.",
        "Open the door's two locks with the key and the needle (pliers and wood), then leave.",
    },
    // Level 8
    {
        "Take the red chair.",
        "Put the chair under the high shelf.",
        "Climb up and take the door handle from the shelf.",
        "Switch the monitors on and note their symbols.",
        "Set the box's figures to triangle, diamond, hexagon, circle.",
        "Take the key from the box in the drawer.",
        "Open the file cabinet with the key and take the door card.",
        "Fit the handle and the card to the door and go out.",
    },
    // Level 9
    {
        "Pick up the crowbar.",
        "Take the fuse.",
        "Take the roll of tape.",
        "Pry the fuse box open with the crowbar.",
        "Put the fuse in and tape the broken wires.",
        "Tilt the painting and take the keycard behind it.",
        "Insert the card into the keypad and type 705934.",
        "Open the door and go through.",
    },
    // Level 10
    {
        "Take the gem and the bone from the skull.",
        "Take the stone dagger.",
        "Make a torch (stick and cloth) and a bone hammer (rock and bone).",
        "Put the gem on the rune stone and repeat the runes as they light up.",
        "Light the torch at the fire, then light both wall torches.",
        "Cut the hide over the hole with the dagger.",
        "Break the grate with the bone hammer and crawl through.",
    },
    // Level 11
    {
        "Lift the loose floor tile and take the relic under it.",
        "Take the knife and the relic from the shelf.",
        "Cut the box open with the knife and take the screwdriver and the relic.",
        "Unscrew the vent with the screwdriver.",
        "Take the relic from the vent.",
        "Set the relics in the chest as the vent's note shows: ring, triangle, square, circle.",
        "Rearrange them as the floor note shows: square, circle, triangle, ring, star.",
        "Take the key from the chest, unlock the door and go out.",
    },
    // Level 12
    {
        "Take the hairpin.",
        "Take the marker from the table.",
        "Push the key out of the door lock with the hairpin.",
        "Open the attic hatch with the key and take the photo.",
        "Lay the photo on the table to compare it with the painting.",
        "Circle the six differences on the painting with the marker.",
        "Lift the carpet and work out the sum under it.",
        "Dial 2-5-7-5 on the safe.",
        "Take the emerald from the safe.",
        "Cut the glass door with the emerald and go out.",
    },
    // Level 13
    {
        "Pick up both paper rolls.",
        "Take the crowbar and the blue painting by the crate.",
        "Hang the blue painting in place of the yellow one.",
        "Pry the drawer open and take the blueprint and the key.",
        "Lay the sheets on the light table one at a time to read the numbers.",
        "Set the safe's digits to 6724.",
        "Solve the picture puzzle behind the safe and pull the lever.",
        "Open the vent with the key and climb out.",
    },
    // Level 14
    {
        "Take the rope and the stool.",
        "Take the grenade and the matchbox from the table.",
        "Take the cannonball and the match by the mannequin.",
        "Smash the weapon case with the grenade and take the knife and the magazine.",
        "Take the cannon apart, then prop its barrel on the stool.",
        "Make a fuse from the rope and the knife and fit it to the cannon.",
        "Load the ball and the gunpowder, then light the fuse with a lit match.",
        "Go through the blasted door.",
    },
    // Level 15
    {
        "Take the sword from the shield and the bucket by the door.",
        "Take the hammer from the corner.",
        "Put the sword into the crack in the wall.",
        "Hammer the sword in and tie the chain to it.",
        "Slide the anvil under the lifted weight.",
        "Untie the chain from the sword.",
        "Fill the bucket at the tub and put out the fire.",
        "Pull the lever, chain it down, then go out through the gate.",
    },
    // Level 16
    {
        "Move both heaps of stones away from the statue.",
        "Take the plate and the crowbar from the floor.",
        "Put the six-piece picture in order and add the plate.",
        "Move the statue with the crowbar.",
        "Look at the clue, open the mural's cover and solve the block puzzle.",
        "Take the stone key.",
        "Put the stone key into the door mechanism and work it.",
        "Go through the open doorway.",
    },
    // Level 17
    {
        "Spin the globe to find the missing piece of its map.",
        "Open the geography book on the shelf.",
        "Take the map piece from the book.",
        "Put the map piece into the globe.",
        "Play D, B, B, B, C, E, E on the piano.",
        "Open the piano lid and put the loose jigsaw pieces in place.",
        "Take the jigsaw piece from the dress.",
        "Take the jigsaw piece from the clock.",
        "Fit the last two pieces into the jigsaw.",
        "Tap the hangings 1, 3, 2, 1, 2, 1, 3, 3, then open the door and go out.",
    },
    // Level 18
    {
        "Take the alcohol and the stirrer from the work table.",
        "Take the cup of water from the heater.",
        "Set the oven to 0 and switch it on.",
        "Take the pot of gel from the oven.",
        "Pour the water into the flask to reveal a code.",
        "Open the drawer with 7510 and take the tubes.",
        "Put the tubes into the rack.",
        "Add alcohol to both coloured tubes, stir them and pour the gel into the third.",
        "Pour the three tubes into the pot and take the full pot.",
        "Put the full pot in the oven, set it to 250 and switch it on.",
        "Connect the side box's cables, then take the Allen key and the loose cables.",
        "Open the machine with the Allen key and take the controller.",
        "Take the charge from the oven.",
        "Take the key from the top of the heater.",
        "Put the charge and the cables on the door, then the controller on the wire.",
        "Turn the key in the controller and go through the blown-open door.",
    },
    // Level 19
    {
        "Take the broken stool.",
        "Open the radio's drawer and take the cable.",
        "Move the film in the viewer to the middle and take it.",
        "Take the handle below the window and the screwdriver from the vase.",
        "Fit the handle to the trap door.",
        "Open the trap door, clear the toys in order and take the chair leg.",
        "Unscrew the fan and take its blade.",
        "Plug the cable into the television.",
        "Swap the two colours of pegs on the television.",
        "Cut the radio's speakers with the fan blade and fit the handle inside to the register.",
        "Enter 3 8 2 5 2 7 on white, black, white, black, white, black keys.",
        "Pull the register's handle to see the symbols.",
        "Tap the tiles in the order of the register's symbols and take the key.",
        "Mend the stool with the chair leg, stand it under the window and unlock the window.",
    },
    // Level 20
    {
        "Take the rope from the table.",
        "Pick up the hook.",
        "Move three sticks on the cage door so that its figure turns.",
        "Take the lamp and the pliers from the cage.",
        "Open the air conditioner twice with the pliers and take the map.",
        "Bend the hook with the pliers, tie on the rope and fish in the chimney.",
        "Put the key tile into the window puzzle.",
        "Slide the pieces until the key tile reaches the keyhole.",
        "Put the lamp in the socket, switch the light on and take the cane, the tube and the pen.",
        "Switch the light off and note the glowing numbers.",
        "Open the box with the cane and take the fuse and the sulfur.",
        "Combine the tube, the sulfur and the fuse into a flare.",
        "Repair the radio's circuit.",
        "Connect both loose cables to make a spark.",
        "Light the flare at the spark.",
        "Set the telescope's numbers to the ones seen in the dark.",
        "Turn the statues' necklaces until all four line up.",
        "Take the lenses from the opened statue.",
        "Put the lenses in the telescope and order them until the sky clears.",
        "Copy the constellation onto the paper with the pen.",
        "Put the lit flare on the floor and send the paper by radio.",
        "Climb the helicopter's ladder.",
    },
};

// Position is the only link between the two languages: entry i here must describe the same action
// as entry i of the same level in answerAryEN, and no code compares the two. A line that is split,
// merged or moved here has to change there as well, and so do the codes inside the lines, such as
// 705934 for level 9. Commas matter too: two neighbouring literals without one are joined into a
// single string, which would shorten the row and shift each later step by one. The last step of
// level 1 in answerAryEN uses that joining on purpose, so its row has 7 entries and not 8.
const AnswerPanel::Table AnswerPanel::answerAryCH = {
    // Level 1
    {
        "查看高大的雕像，拿起螺丝刀。",
        "用螺丝刀打开密码板的盖子。",
        "捡起地上的纸条。",
        "拿走画框上的纸条。",
        "拿走桌上的钳子。",
        "拿走半身像上的纸条。",
        "按纸条把开关拨到2、1、4、3，用钳子剪断电线，然后从门出去。",
    },
    // Level 2
    {
        "捡起地上的把手。",
        "把把手装到墙上的消防箱上，打开箱子，拿出灭火器。",
        "用灭火器砸碎花瓶，拿出开锁工具。",
        "看看桌上的纸条。",
        "用开锁工具打开门边面板的盖子，把三个旋钮分别转到左、右、上。",
        "从打开的门出去。",
    },
    // Level 3
    {
        "把桌上密码盒的数字调成7和4。",
        "从打开的盒子里拿出钥匙。",
        "用钥匙打开柜子，拿走纸条。",
        "在墙上的密码键盘上输入4256，关掉激光。",
        "拿走原先被激光挡住的螺丝刀。",
        "用螺丝刀拆下格栅，从出口离开。",
    },
    // Level 4
    {
        "拿走椅子下面的纸条。",
        "从柜子里拿出钳子。",
        "把时钟拨到1:46，拿出里面的纸条。",
        "从帽子上取下发夹。",
        "把钳子和发夹组合成开锁工具，用在箱子的锁上。",
        "把锁针调成上、中、下、上，拿出钥匙。",
        "用箱子里的钥匙打开出口的门。",
        "从打开的门口离开。",
    },
    // Level 5
    {
        "从架子上拿走尖钉和胶水。",
        "用尖钉撬开管子，拿出钥匙。",
        "从盒子里拿出螺丝刀柄。",
        "从墙上取下螺丝刀头。",
        "用钥匙打开柜锁，按墙上的图案转好三个圆环。",
        "从柜子里拿出梯子。",
        "把梯子靠在通风口下面的墙上。",
        "用胶水、刀头和刀柄拼成螺丝刀，打开通风口爬出去。",
    },
    // Level 6
    {
        "捡起地上的把手和打火机。",
        "把把手装到抽屉上，打开抽屉，拿出重锤。",
        "按2、3、1的顺序点燃蜡烛。",
        "拿走升起的画后面的重锤。",
        "从鞋子里拿出钥匙。",
        "用钥匙打开时钟的门。",
        "把两个重锤挂进时钟，拿出撬棍。",
        "用撬棍撬掉门上的木板，然后出去。",
    },
    // Level 7
    {
        "捡起地板上的手柄。",
        "拿走那块木片。",
        "从架子上拿走面板、放大镜和钳子。",
        "交换画的碎片，直到画面完整。",
        "用放大镜查看画后面的隐藏处。",
        "把手柄和面板装到盒子上。",
        "把图形调成三角、圆、圆、三角，拿出钥匙。",
        "用钥匙和针（钳子加木片）打开门上的两把锁，然后离开。",
    },
    // Level 8
    {
        "拿走红色的椅子。",
        "把椅子放到高架子下面。",
        "站上去，从架子上拿下门把手。",
        "打开显示器，记下上面的符号。",
        "把盒子上的图形调成三角形、菱形、六边形、圆形。",
        "从抽屉里的盒子中拿出钥匙。",
        "用钥匙打开文件柜，拿出门卡。",
        "把门把手和门卡装到门上，然后出去。",
    },
    // Level 9
    {
        "捡起撬棍。",
        "拿走保险丝。",
        "拿走那卷胶带。",
        "用撬棍撬开保险盒。",
        "装上保险丝，用胶带缠好断开的电线。",
        "把画扳歪，拿出后面的门卡。",
        "把门卡插进密码键盘，输入705934。",
        "打开门，走出去。",
    },
    // Level 10
    {
        "从头骨那里拿走宝石和骨头。",
        "拿走石刀。",
        "做出火把（木棍加布）和骨锤（石头加骨头）。",
        "把宝石放到符文石上，照着亮起的顺序点符文。",
        "在火塘点燃火把，再点亮墙上的两个火炬。",
        "用石刀割开洞口的兽皮。",
        "用骨锤砸开格栅，从洞里钻出去。",
    },
    // Level 11
    {
        "掀开松动的地砖，拿走下面的遗物。",
        "从架子上拿走小刀和遗物。",
        "用小刀划开纸箱，拿走螺丝刀和遗物。",
        "用螺丝刀拧开通风口。",
        "拿走通风口里的遗物。",
        "按通风口纸条的顺序把遗物放进箱子：圆环、三角、方块、圆形。",
        "再按地砖下纸条的顺序排列：方块、圆形、三角、圆环、星星。",
        "拿出箱子里的钥匙，打开门出去。",
    },
    // Level 12
    {
        "拿走发夹。",
        "拿走桌上的记号笔。",
        "用发夹把门锁里的钥匙顶出来。",
        "用钥匙打开天花板的活板门，拿出照片。",
        "把照片放在桌上，和墙上的画对比。",
        "用记号笔在画上圈出六处不同。",
        "掀开地毯，算出下面的算式。",
        "在保险箱上拨出2-5-7-5。",
        "从保险箱里拿出祖母绿。",
        "用祖母绿切开玻璃门，然后出去。",
    },
    // Level 13
    {
        "捡起两卷纸。",
        "拿走木箱旁的撬棍和那幅蓝色的画。",
        "用蓝色的画换下墙上那幅黄色的画。",
        "撬开抽屉，拿出图纸和钥匙。",
        "把纸张逐张放到透光台上，读出数字。",
        "把保险箱的数字调成6724。",
        "拼好保险箱后面的拼图，拉下拉杆。",
        "用钥匙打开通风口，爬出去。",
    },
    // Level 14
    {
        "拿走绳子和凳子。",
        "拿走桌上的手榴弹和火柴盒。",
        "拿走假人脚边的炮弹和火柴。",
        "用手榴弹砸开武器柜，拿出小刀和弹匣。",
        "把大炮拆开，再用凳子把炮管垫起来。",
        "用绳子和小刀做成引线，装到大炮上。",
        "装入炮弹和火药，再用点燃的火柴点引线。",
        "从炸开的门出去。",
    },
    // Level 15
    {
        "拿走盾牌上的剑和门边的水桶。",
        "拿走角落里的锤子。",
        "把剑插进墙上的裂缝。",
        "用锤子把剑敲牢，再把铁链系上去。",
        "把铁砧推到吊起的重物下面。",
        "把铁链从剑上解下来。",
        "用水桶在水缸里装满水，扑灭火焰。",
        "拉下拉杆并用铁链拴住，然后从大门出去。",
    },
    // Level 16
    {
        "搬开雕像旁的两堆石头。",
        "拿走地上的石板和撬棍。",
        "把六块拼图排好，再放入石板。",
        "用撬棍挪开雕像。",
        "看看线索，打开壁画的盖板，解开滑块谜题。",
        "拿走石钥匙。",
        "把石钥匙装进门的机关，然后拨动它。",
        "从打开的门口离开。",
    },
    // Level 17
    {
        "转动地球仪，找出地图缺少的那块。",
        "打开书架上的地理书。",
        "从书里拿出地图碎片。",
        "把地图碎片放进地球仪。",
        "在钢琴上弹奏D、B、B、B、C、E、E。",
        "打开琴盖，把散落的拼图块放回原位。",
        "拿走裙子上的拼图块。",
        "拿走时钟上的拼图块。",
        "把最后两块拼图放进去。",
        "按1、3、2、1、2、1、3、3点击挂毯，然后打开门出去。",
    },
    // Level 18
    {
        "拿走工作台上的酒精和搅拌棒。",
        "拿走加热器上的那杯水。",
        "把烤箱调到0度并打开。",
        "从烤箱里拿出凝胶罐。",
        "把水倒进烧瓶，显出密码。",
        "用7510打开抽屉，拿出试管。",
        "把试管放进试管架。",
        "给两支彩色试管加酒精并搅拌，把凝胶倒进第三支。",
        "把三支试管倒进罐子，拿走装满的罐子。",
        "把满罐放进烤箱，调到250度并打开。",
        "接好侧箱里的电线，再拿走内六角扳手和散落的电线。",
        "用内六角扳手打开机器，拿出控制器。",
        "从烤箱里拿出炸药。",
        "拿走加热器顶上的钥匙。",
        "把炸药和电线装到门上，再把控制器接到电线上。",
        "把钥匙插进控制器转动，从炸开的门出去。",
    },
    // Level 19
    {
        "拿走坏掉的凳子。",
        "打开收音机的抽屉，拿出电线。",
        "把观片器里的胶片移到中间，然后取出。",
        "拿走窗下的把手和花瓶里的螺丝刀。",
        "把把手装到地板的活板门上。",
        "打开活板门，依次移开玩具，拿出椅子腿。",
        "拧开风扇，取下扇叶。",
        "把电线插到电视上。",
        "在电视上把两种颜色的棋子互换位置。",
        "用扇叶割开收音机的喇叭，把里面的把手装到收银机上。",
        "依次在白、黑、白、黑、白、黑键上输入3 8 2 5 2 7。",
        "拉下收银机的把手，看看出现的符号。",
        "按收银机上符号的顺序点击瓷砖，拿出钥匙。",
        "用椅子腿修好凳子，放到窗下，再用钥匙打开窗户。",
    },
    // Level 20
    {
        "拿走桌上的绳子。",
        "捡起钩子。",
        "移动笼门上的三根木棍，让图形转过来。",
        "从笼子里拿出灯泡和钳子。",
        "用钳子分两次拆开空调，拿出地图。",
        "用钳子把钩子弄弯，系上绳子，伸进烟囱里钩东西。",
        "把钥匙方块放进窗户的拼图里。",
        "滑动拼块，把钥匙方块移到锁孔处。",
        "把灯泡装进灯座，开灯，拿走拐杖、试管和纸笔。",
        "关灯，记下发光的数字。",
        "用拐杖打开箱子，拿出引信和硫磺。",
        "把试管、硫磺和引信组合成信号弹。",
        "修好收音机的电路。",
        "接上两根松开的电线，产生火花。",
        "在火花上点燃信号弹。",
        "把望远镜的数字调成黑暗中看到的数字。",
        "转动雕像的项链，直到四条都对齐。",
        "从打开的雕像里拿出镜片。",
        "把镜片装进望远镜，调整顺序直到天空变清晰。",
        "用笔把星座描到纸上。",
        "把点燃的信号弹放在地上，再用收音机发出纸上的星图。",
        "爬上直升机的绳梯。",
    },
};

// Hands out one of the two static tables by reference, so choosing a language copies no strings
// and the result stays valid until the program shuts down. There is no error case: 0, 1, 3 or a
// negative number all select English. A further language needs its own table with the same row
// lengths and a case here; without that case its number would show English lines.
const AnswerPanel::Table& AnswerPanel::table(int language) {
    // Both operands are objects of the same const type, so the expression yields the table itself.
    // If one of them became a function result or another type, it would yield a temporary, and the
    // returned reference would dangle.
    return language == 2 ? answerAryCH : answerAryEN;
}

// The two indexes have different bases: level counts from 1 and step from 0, as the step index in
// Game's passAnswer and getAnswer does. For example, text(3, 3) takes row 2 and its fourth entry,
// the line about entering 4256 on the keypad, while text(1, 7) is empty because level 1 has only
// steps 0 to 6. An empty result is the sole sign of a missing step, so no entry in the tables
// should be an empty string.
std::string AnswerPanel::text(int level, int step) {
    // The language is read anew on each call, so a change of it shows in the next line fetched,
    // though text already handed out stays as it was. Without a Main object the fallback is 2,
    // which gives Chinese, whereas an unknown language number in an existing Main gives English.
    // The result is bound by reference because a plain Table variable would copy all 186 strings
    // for a single lookup.
    const Table& t = table(app::Main::_instance ? app::Main::_instance->language : 2);
    // Level 0 is what the first test is needed for: it would pass the size test, and level - 1
    // would then turn into a huge unsigned index. The second test uses > and not >= because level
    // is 1-based: with 20 rows, 20 is still valid and 21 is refused. The value 21 does occur,
    // since gotoNextRoom() leaves currentRoom there after the last level.
    if (level < 1 || static_cast<std::size_t>(level) > t.size()) return {};
    // The subtraction is done on the signed level, which is at least 1 by now, so the cast sees 0
    // to 19. operator[] checks nothing itself and relies on the test above having run first.
    const auto& row = t[static_cast<std::size_t>(level - 1)];
    // The limit is the length of this level's own row, as rows run from 6 to 22 entries: step 7
    // exists in level 4 but not in level 1. Here the test is >=, since step is 0-based and a step
    // equal to the row's size is already one past the end. A level with an empty row would give an
    // empty string for each step.
    if (step < 0 || static_cast<std::size_t>(step) >= row.size()) return {};
    // The line is returned as a copy, so a caller may add to it or keep it without touching the
    // table.
    return row[static_cast<std::size_t>(step)];
}

} // namespace engine
