// Item captions that several pages list: the projectile types (game object numbers 0..26) and the
// 19 building types in record order.
#pragma once

#include <array>

namespace shell {

inline constexpr std::array<const char*, 27> PROJECTILE_NAMES = {"Carryall | Транспортник",
                                                                 "Thopter | Орнитоптёр",
                                                                 "Infantry | Пехота (Atr)",
                                                                 "Troopers | Пехота (Ord)",
                                                                 "Soldier | Солдат (Atr)",
                                                                 "Trooper | Солдат (Ord)",
                                                                 "Saboteur | Диверсант",
                                                                 "Launcher | Ракетница",
                                                                 "Deviator | Девиатор",
                                                                 "Tank | Танк",
                                                                 "Siege Tank | Осадный Танк",
                                                                 "Devastator | Девастатор",
                                                                 "Sonic Tank | Звуковой Танк",
                                                                 "Trike | Трицикл",
                                                                 "Raider Trike | Трицикл (Ord)",
                                                                 "Quad | Квадроцикл",
                                                                 "Harvester | Харвестер",
                                                                 "MCV | МСЦ",
                                                                 "Death Hand | Рука Смерти",
                                                                 "Rocket",
                                                                 "ARocket",
                                                                 "GRocket",
                                                                 "Mini Rocket",
                                                                 "Bullet | Пуля",
                                                                 "Sonic Blast | Звуковая Волна",
                                                                 "Sand Worm | Песчаный Червь",
                                                                 "Frigate | Космический Челнок"};

inline constexpr std::array<const char*, 19> BUILDING_NAMES = {"Concrete 1x1 | Плита",
                                                               "Concrete 2x2 | Плита 2х2",
                                                               "Palace | Дворец",
                                                               "Light Factory | Легк. Маш. Завод",
                                                               "Heavy Factory | Тяж. Маш. Завод",
                                                               "Hi-Tech | Научный Центр",
                                                               "IX | Центр Икс",
                                                               "WOR | Барак №1",
                                                               "Const Yard | Строительный Завод",
                                                               "Windtrap | Электростанция",
                                                               "Barracks | Барак №2",
                                                               "Starport | Космопорт",
                                                               "Refinery | Очистительный Завод",
                                                               "Repair | Ремонтный Завод",
                                                               "Wall | Стена",
                                                               "Turret | Башня",
                                                               "R-Turret | Ракетная Башня",
                                                               "Spice Silo | Хранилище",
                                                               "Outpost | Радар"};

} // namespace shell
