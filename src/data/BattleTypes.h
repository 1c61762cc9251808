// The battle's classes that tables and signals refer to. The battle is a layer above, so here they are only names.
#pragma once

namespace Games::Scripts::Core::Battle {

class BaseCastle;
class BaseCharacter;
class BaseProjectile;
class Hero;
class ITargetAble;

} // namespace Games::Scripts::Core::Battle
