#pragma once

#include <array>

/// What is told of a fight in the ring.
namespace ring_texts {

/// How the fighter "o" comes up: five ways on foot, then five through the air.
inline constexpr std::array player_at_bat{
    "o不紧不慢，大步登上比武擂台。",
    "o一路上跑到擂台前，三步两步跨上擂台。",
    "o大摇大摆走向擂台，边走边向观众拱手行礼。",
    "o健步如飞，边上擂台边拉开架势。",
    "o步伐稳健，边上台边把关节掰得啪啪作响。",
    "o瞄了一眼与擂台的距离，斜身半步，忽地施展身法「八步登空」，空中连踏八步，飞身上台，全场观众目瞪口呆。",
    "o随手折下一根柳枝，轻轻一掷，施展身法「一苇渡江」，脚点柳枝，飘向擂台，亮眼表现震惊全场。",
    "o提起纵身，施展身法「白鹭冲天」，脚底板一跺地，身子飞起数丈之高，随后落在擂台正中间，赢得台下一片喝彩。",
    "o施展身法「燕子三抄水」，身形在空中三起三落，随后翻了两个利落的跟斗，落定在擂台之上，台下观众掌声一片。",
    "o暗运真气。施展身法「蹬萍渡水」，脚踏擂台旁边飘舞的战旗，飞身登上擂台，台下叫好声不绝于耳。"};
/// The rival comes up as "FB" tells, or "SB" is there already.
inline constexpr std::array rival_at_bat{"你上台定睛观瞧，只见FB", "你上台定睛观瞧，只见SB早已在擂台上等你。"};

/// The rival "SB" with his looks "BF", his stance "BC" and his greeting "BA".
inline constexpr const char* bat_last_st = "SB长得BF， 正在台上BC，见你过来，SBBA";
inline constexpr std::array bat_face{"其貌不扬", "生毛长角", "仪表堂堂", "孔武有力", "骨骼清奇", "古灵精怪",
                                     "风流倜傥", "弱不禁风", "鸡胸龟背", "满脸戾气", "天生笑面", "鼻正口方",
                                     "嘴斜眼歪", "五短身材", "短小精湛", "不怒自威", "面黄肌瘦", "瘦骨嶙峋",
                                     "脑满肠肥", "大肚便便", "人高马大", "高大威猛"};
/// Armed, bare-handed, casting.
inline constexpr std::array bat_class{"舞动兵刃", "摩拳擦掌", "掐诀念咒"};
inline constexpr std::array bat_action{"虎视眈眈地看着你。",    "上下打量着你。",
                                       "双眼死死地盯着你。",    "双眼狠狠地瞪着你。",
                                       "快速拉开比武架势。",    "对你大声喝道：“来的好！” ",
                                       "对你叫道：“放马过来。", "向你一抱拳，说道：“请赐教！"};

/// How the winner "W" got the better of the loser "L", and how it ended.
inline constexpr std::array end_first{"W显然技高一筹，L只有招架之功，并无还手之力，一直处于下风。",
                                      "几个回合后，W越攻越猛，再看L满头大汗，招法混乱，完全没了刚才的气势。",
                                      "W对战L犹如老叟戏顽童，将L耍得团团转，在擂台上束手无策。",
                                      "W技艺过人，L使用浑身解数才能勉强应付个一招半式。",
                                      "L急于取胜，招式虽激进但却破绽百出，W把握机会，渐渐的奠定了胜局。"};
inline constexpr std::array end_last{"\nW出其不意，一脚将L踢下擂台。", "\n最终L一不小心，被W控制住了要害。",
                                     "\n最终L逼到擂台角落，任凭W肆意进攻，却无力反击。",
                                     "\n最终L被击晕在地，不省人事。",
                                     "\n最终L被打的丢盔弃甲，抱头鼠窜，毫无再战之意。"};
/// After a win and after a loss.
inline constexpr std::array end_palyer{"\n你大获全胜，赢得满堂喝彩。", "\n你惨遭淘汰，全场唏嘘不已。"};

}  // namespace ring_texts
