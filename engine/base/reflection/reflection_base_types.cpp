// The engine base types and the registry's own records, registered as the engine base group.
#include <cstddef>
#include <cstring>

#include "engine/base/reflection/reflection_tables.h"

using namespace XQReflect;
using R = XQREFLECTIONDATA;

namespace {

// ---- the registry's own records ----------------------------------------------------------------

R::ENUMVALUE kDataTypeValues[] = {Value("VOID", 0),   Value("FUNCTION", 1), Value("VTABLE", 2), Value("FLOAT", 3),
                                  Value("INT", 4),    Value("BOOL", 5),     Value("CHAR", 6),   Value("ENUM", 7),
                                  Value("STRUCT", 8), Value("UNION", 9)};
XQREFLECTION_TYPE_REGISTRATION kDataType =
    Enum("XQREFLECTIONDATA::DATATYPE\0VOID\0FUNCTION\0VTABLE\0FLOAT\0INT\0BOOL\0CHAR\0ENUM\0STRUCT\0UNION\0", 1,
         kDataTypeValues);

R::MEMBER kStringCrcMembers[] = {Member(nullptr, "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2))};
XQREFLECTION_TYPE_REGISTRATION kStringCrc = Type("string_crc\0v\0", 4, 4, C, kStringCrcMembers);

R::MEMBER kEnumValueMembers[] = {
    Member("Name", "string_crc", 0, 4, R::STRUCT, PUBLIC),
    Member("Value", "s64", 4, 8, R::INT, PUBLIC),
};
XQREFLECTION_TYPE_REGISTRATION kEnumValue =
    Type("XQREFLECTIONDATA::ENUMVALUE\0Name\0Value\0", 12, 1, C, kEnumValueMembers);

constexpr uint64_t kFlag = UNSIGNED | PUBLIC;
R::MEMBER kHeaderMembers[] = {
    Member("TypeName", "string_crc", 0, 4, R::STRUCT, PUBLIC),
    Member("DataType", "XQREFLECTIONDATA::DATATYPE", 4, 4, R::ENUM, kFlag | BITS(4, 0)),
    Member("AlignLog2", "u32", 8, 4, R::INT, kFlag | NONSERIAL | BITS(6, 0)),
    Member("Constructable", "bool32", 12, 4, R::BOOL, kFlag | NONSERIAL | BITS(1, 0)),
    Member("Polymorphic", "bool32", 12, 4, R::BOOL, kFlag | NONSERIAL | BITS(1, 1)),
    Member("XQBaseClass", "bool32", 12, 4, R::BOOL, kFlag | NONSERIAL | BITS(1, 2)),
    Member("SequentialEnum", "bool32", 12, 4, R::BOOL, kFlag | BITS(1, 3)),
    Member("Unsigned", "bool32", 12, 4, R::BOOL, kFlag | BITS(1, 4)),
    Member("HasZeroSizeArray", "bool32", 12, 4, R::BOOL, kFlag | BITS(1, 5)),
    Member("HasDestructor", "bool32", 12, 4, R::BOOL, kFlag | NONSERIAL | BITS(1, 6)),
    Member("HasPointers", "bool32", 12, 4, R::BOOL, kFlag | BITS(1, 7)),
    Member("BigEndian", "bool32", 12, 4, R::BOOL, kFlag | NONSERIAL | BITS(1, 8)),
    Member("MemberBits", "u32", 12, 4, R::INT, kFlag | NONSERIAL | BITS(4, 9)),
    Member("MemberCount", "u32", 16, 4, R::INT, kFlag | NONSERIAL),
    Member("Size", "u32", 20, 4, R::INT, kFlag),
    Member("TypeHash32", "u32", 24, 4, R::INT, kFlag),
    Member("TypeHash64", "u64", 32, 8, R::INT, kFlag | NONSERIAL),
};
XQREFLECTION_TYPE_REGISTRATION kHeader = Type(
    "XQREFLECTIONDATA::HEADER\0TypeName\0DataType\0AlignLog2\0Constructable\0Polymorphic\0XQBaseClass\0"
    "SequentialEnum\0Unsigned\0HasZeroSizeArray\0HasDestructor\0HasPointers\0BigEndian\0MemberBits\0"
    "MemberCount\0Size\0TypeHash32\0TypeHash64\0",
    40, 8, C, kHeaderMembers);

R::MEMBER kMemberMembers[] = {
    Member("Name", "string_crc", 0, 4, R::STRUCT, PUBLIC),
    Member("TypeName", "string_crc", 4, 4, R::STRUCT, PUBLIC),
    Member("Offset", "u32", 8, 4, R::INT, kFlag),
    Member("ElementSize", "u32", 12, 4, R::INT, kFlag),
    Member("ConstFlags", "u8", 16, 1, R::INT, kFlag),
    Member("BitSize", "u8", 17, 1, R::INT, kFlag),
    Member("BitOffset", "u8", 18, 1, R::INT, kFlag),
    Member("DataType", "XQREFLECTIONDATA::DATATYPE", 19, 1, R::ENUM, kFlag | BITS(4, 0)),
    Member("AlignLog2", "u8", 19, 1, R::INT, kFlag | NONSERIAL | BITS(4, 4)),
    Member("Unsigned", "bool8", 20, 1, R::BOOL, kFlag | BITS(1, 0)),
    Member("Virtual", "bool8", 20, 1, R::BOOL, kFlag | NONSERIAL | BITS(1, 1)),
    Member("NonSerializable", "bool8", 20, 1, R::BOOL, kFlag | NONSERIAL | BITS(1, 2)),
    Member("ArrayCountMarker", "bool8", 20, 1, R::BOOL, kFlag | BITS(1, 3)),
    Member("ZeroTerminate", "bool8", 20, 1, R::BOOL, kFlag | BITS(1, 4)),
    Member("TypeSelector", "bool8", 20, 1, R::BOOL, kFlag | BITS(1, 5)),
    Member("Extern", "bool8", 20, 1, R::BOOL, kFlag | BITS(1, 6)),
    Member("BigEndian", "bool8", 20, 1, R::BOOL, kFlag | BITS(1, 7)),
    Member("Public", "bool8", 21, 1, R::BOOL, kFlag | NONSERIAL | BITS(1, 0)),
    Member("Ptr64", "bool8", 21, 1, R::BOOL, kFlag | NONSERIAL | BITS(1, 1)),
    Member("Reference", "bool8", 21, 1, R::BOOL, kFlag | NONSERIAL | BITS(1, 2)),
    Member("Indirections", "u8", 21, 1, R::INT, kFlag | BITS(3, 3)),
    Member("Dimensions", "u8", 22, 1, R::INT, kFlag | BITS(4, 0)),
    Member("Array", "XQREFLECTIONDATA::ARRAY", 24, 24, R::STRUCT, PUBLIC | NONSERIAL | PTR(1)),
    Member("ReflectionData", "XQREFLECTIONDATA", 32, 64, R::STRUCT, PUBLIC | NONSERIAL | PTR(1)),
};
XQREFLECTION_TYPE_REGISTRATION kMember = Type(
    "XQREFLECTIONDATA::MEMBER\0Name\0TypeName\0Offset\0ElementSize\0ConstFlags\0BitSize\0BitOffset\0DataType\0"
    "AlignLog2\0Unsigned\0Virtual\0NonSerializable\0ArrayCountMarker\0ZeroTerminate\0TypeSelector\0Extern\0"
    "BigEndian\0Public\0Ptr64\0Reference\0Indirections\0Dimensions\0XQREFLECTIONDATA::ARRAY\0Array\0"
    "XQREFLECTIONDATA\0ReflectionData\0",
    40, 8, C | H, kMemberMembers);

R::MEMBER kArrayMembers[] = {
    Member("Count", "u32", 0, 4, R::INT, kFlag),
    Member("IndexType", "string_crc", 4, 4, R::STRUCT, PUBLIC),
    Member("Stride", "u32", 8, 4, R::INT, kFlag | NONSERIAL),
    Member("ReflectionData", "XQREFLECTIONDATA", 16, 64, R::STRUCT, PUBLIC | NONSERIAL | PTR(1)),
};
XQREFLECTION_TYPE_REGISTRATION kArray =
    Type("XQREFLECTIONDATA::ARRAY\0Count\0IndexType\0Stride\0XQREFLECTIONDATA\0ReflectionData\0", 24, 8, C | H,
         kArrayMembers);

R::MEMBER kFileHeaderMembers[] = {
    Member("Signature", "string_crc", 0, 4, R::STRUCT, PUBLIC),
    Member("FileSize", "u32", 4, 4, R::INT, kFlag),
    Member("FileHash", "u32", 8, 4, R::INT, kFlag),
    Member("FileFormatHash", "u32", 12, 4, R::INT, kFlag),
    Member("RootObjectTypeName", "string_crc", 16, 4, R::STRUCT, PUBLIC),
    Member("Flags", "u32", 20, 4, R::INT, kFlag),
    Member("Version", "u32", 24, 4, R::INT, kFlag | BITS(8, 0)),
    Member("EnumCountBits", "u32", 24, 4, R::INT, kFlag | BITS(5, 8)),
    Member("MemberCountBits", "u32", 24, 4, R::INT, kFlag | BITS(5, 13)),
    Member("DataTypeBits", "u32", 24, 4, R::INT, kFlag | BITS(5, 18)),
    Member("RegionBits", "u32", 24, 4, R::INT, kFlag | BITS(5, 23)),
    Member("RegionArrayBits", "u32", 28, 4, R::INT, kFlag | BITS(5, 0)),
    Member("StringTableCount", "u32", 28, 4, R::INT, kFlag | BITS(3, 5)),
};
XQREFLECTION_TYPE_REGISTRATION kFileHeader = Type(
    "XQSERIALIZE::FILEHEADER\0Signature\0FileSize\0FileHash\0FileFormatHash\0RootObjectTypeName\0Flags\0Version\0"
    "EnumCountBits\0MemberCountBits\0DataTypeBits\0RegionBits\0RegionArrayBits\0StringTableCount\0",
    32, 4, C, kFileHeaderMembers);

// ---- root class and built-in value types -----------------------------------------------------

R::MEMBER kBaseClassMembers[] = {VTablePointer()};
XQREFLECTION_TYPE_REGISTRATION kBaseClass = Type("XQBASECLASS\0__vfptr\0", 8, 8, C | P | D | H, kBaseClassMembers);

R::MEMBER kAngleMembers[] = {Member(nullptr, "int", 0, 4, R::INT, PUBLIC | ALIGN(2))};
XQREFLECTION_TYPE_REGISTRATION kAngle = Type("angle\0v\0", 4, 4, C, kAngleMembers);

R::ARRAY kFloat4Dims[] = {Dim(4)};
R::MEMBER kFloat4Members[] = {Member(nullptr, "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2), kFloat4Dims)};
XQREFLECTION_TYPE_REGISTRATION kFloat4 = Type("float<4>\0v\0", 16, 16, C, kFloat4Members);

R::ARRAY kU8x4Dims[] = {Dim(4)};
R::MEMBER kU8x4Members[] = {Member(nullptr, "u8", 0, 1, R::INT, UNSIGNED | PUBLIC, kU8x4Dims)};
XQREFLECTION_TYPE_REGISTRATION kU8x4 = Type("u8<4>\0v\0", 4, 4, C, kU8x4Members);

constexpr R::MEMBER MatrixCell(const char* name, uint32_t index) {
    return Member(name, "float", index * 4, 4, R::FLOAT, PUBLIC | ALIGN(2));
}
R::MEMBER kMatrixMembers[] = {
    MatrixCell(nullptr, 0), MatrixCell("r01", 1), MatrixCell("r02", 2),  MatrixCell("m03", 3),
    MatrixCell("r10", 4),   MatrixCell("r11", 5), MatrixCell("r12", 6),  MatrixCell("m13", 7),
    MatrixCell("r20", 8),   MatrixCell("r21", 9), MatrixCell("r22", 10), MatrixCell("m23", 11),
    MatrixCell("tx", 12),   MatrixCell("ty", 13), MatrixCell("tz", 14),  MatrixCell("m33", 15),
};
XQREFLECTION_TYPE_REGISTRATION kMatrix = Type(
    "matrix\0r00\0r01\0r02\0m03\0r10\0r11\0r12\0m13\0r20\0r21\0r22\0m23\0tx\0ty\0tz\0m33\0", 64, 16, C, kMatrixMembers);

// ---- math ---------------------------------------------------------------------------------------

R::MEMBER kQuaternionMembers[] = {Member("Data", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4))};
XQREFLECTION_TYPE_REGISTRATION kQuaternion = Type("XQQUATERNION\0Data\0", 16, 16, C, kQuaternionMembers);

R::MEMBER kTransformMembers[] = {
    Member("Orientation", "XQQUATERNION", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("Translation", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION kTransform =
    Type("MATH_TRANSFORM\0Orientation\0Translation\0", 32, 16, C, kTransformMembers);

R::MEMBER kAabbMembers[] = {
    Member("min", "float<4>", 0, 16, R::STRUCT, PUBLIC | ALIGN(4)),
    Member("max", "float<4>", 16, 16, R::STRUCT, PUBLIC | ALIGN(4)),
};
XQREFLECTION_TYPE_REGISTRATION kAabb = Type("MTH_AABB\0min\0max\0", 32, 16, C, kAabbMembers);

R::MEMBER kLerpMembers[] = {
    Member("x0", "float", 0, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("x1", "float", 4, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("y0", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("y1", "float", 12, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION kLerp = Type("MTH_LERP2\0x0\0x1\0y0\0y1\0", 16, 4, C, kLerpMembers);

R::MEMBER kSortPlayerMembers[] = {
    Member("player", "AI_PLAYER", 0, 0, R::STRUCT, PUBLIC | PTR(1)),
    Member("sortValue", "float", 8, 4, R::FLOAT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION kSortPlayer =
    Type("MTH_SORT_PLAYER\0AI_PLAYER\0player\0sortValue\0", 16, 8, C | H, kSortPlayerMembers);

// ---- ordered list and gameplay-system component lists --------------------------------------

struct ORDERED_LIST_IMAGE {
    void* vtable;
    int32_t isUniqueKey, freeBufferOnClean, increaseSize, allocatedSize, itemCount;
    int64_t* keyIndex;
    int64_t* valueList;
    uint32_t file;
    int32_t lineNumber;
};
static_assert(sizeof(ORDERED_LIST_IMAGE) == 56);

void ConstructOrderedList(void* object) {
    if (object == nullptr) return;
    auto* list = static_cast<ORDERED_LIST_IMAGE*>(object);
    list->isUniqueKey = 1;
    list->freeBufferOnClean = 1;
    list->increaseSize = 10;
    list->allocatedSize = 0;
    list->itemCount = 0;
    list->keyIndex = nullptr;
    list->valueList = nullptr;
    list->file = 0x72B51F7Au;
    list->lineNumber = 13;
}

R::MEMBER kOrderedListMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("m_IsUniqueKey", "bool32", 8, 4, R::BOOL, UNSIGNED),
    Member("m_FreeBufferOnClean", "bool32", 12, 4, R::BOOL, UNSIGNED),
    Member("m_IncreaseSize", "int", 16, 4, R::INT),
    Member("m_AllocatedSize", "int", 20, 4, R::INT),
    Member("m_ItemCount", "int", 24, 4, R::INT),
    Member("m_KeyIndex", "s64", 32, 8, R::INT, PTR(1)),
    Member("m_ValueList", "s64", 40, 8, R::INT, PTR(1)),
    Member("m_File", "string_crc", 48, 4, R::STRUCT),
    Member("m_LineNumber", "int", 52, 4, R::INT),
};
XQREFLECTION_TYPE_REGISTRATION kOrderedList = Type(
    "ORDERED_LIST\0m_IsUniqueKey\0m_FreeBufferOnClean\0m_IncreaseSize\0m_AllocatedSize\0m_ItemCount\0m_KeyIndex\0"
    "m_ValueList\0m_File\0m_LineNumber\0",
    56, 8, C | P | D | H, kOrderedListMembers, ConstructOrderedList);

// A circular list sentinel at `offset` points at itself when the list is empty.
template <uint32_t OFFSET>
void LinkSentinel(void* object) {
    if (object == nullptr) return;
    auto** sentinel = reinterpret_cast<void**>(static_cast<char*>(object) + OFFSET);
    sentinel[0] = sentinel;
    sentinel[1] = sentinel;
}

R::MEMBER kComponentSentinelMembers[] = {
    Member("Prev", "GAMEPLAY_SYSTEM_IMPL::COMPONENT_SENTINEL", 0, 24, R::STRUCT, PUBLIC | PTR(1)),
    Member("Next", "GAMEPLAY_SYSTEM_IMPL::COMPONENT_SENTINEL", 8, 24, R::STRUCT, PUBLIC | PTR(1)),
    Member("pComponent", "GAMEPLAY_SYSTEM_COMPONENT", 16, 0, R::STRUCT, PUBLIC | PTR(1)),
};
XQREFLECTION_TYPE_REGISTRATION kComponentSentinel = Type(
    "GAMEPLAY_SYSTEM_IMPL::COMPONENT_SENTINEL\0GAMEPLAY_SYSTEM_IMPL::COMPONENT_SENTINEL\0Prev\0"
    "GAMEPLAY_SYSTEM_IMPL::COMPONENT_SENTINEL\0Next\0GAMEPLAY_SYSTEM_COMPONENT\0pComponent\0",
    24, 8, C | H, kComponentSentinelMembers);

R::MEMBER kComponentListBaseMembers[] = {
    Member("Sentinel", "GAMEPLAY_SYSTEM_IMPL::COMPONENT_SENTINEL", 0, 24, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION kComponentListBase = Type("GAMEPLAY_SYSTEM_IMPL::COMPONENT_LIST_BASE\0Sentinel\0", 24, 8,
                                                         C | D | H, kComponentListBaseMembers, LinkSentinel<0>);

R::MEMBER kComponentListMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Base("GAMEPLAY_SYSTEM_IMPL::COMPONENT_LIST_BASE", 8, 24),
};
XQREFLECTION_TYPE_REGISTRATION kComponentList =
    Type("GAMEPLAY_SYSTEM_IMPL::COMPONENT_LIST\0", 32, 8, C | P | D | H, kComponentListMembers, LinkSentinel<8>);

R::MEMBER kHandlerSentinelMembers[] = {
    Member("Prev", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST_SENTINEL", 0, 24, R::STRUCT, PUBLIC | PTR(1)),
    Member("Next", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST_SENTINEL", 8, 24, R::STRUCT, PUBLIC | PTR(1)),
    Member("ComponentList", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST", 16, 64, R::STRUCT, PUBLIC | PTR(1)),
};
XQREFLECTION_TYPE_REGISTRATION kHandlerSentinel = Type(
    "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST_SENTINEL\0"
    "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST_SENTINEL\0Prev\0"
    "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST_SENTINEL\0Next\0"
    "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST\0ComponentList\0",
    24, 8, C | H, kHandlerSentinelMembers);

void ConstructHandlerList(void* object) {
    if (object == nullptr) return;
    LinkSentinel<8>(object);
    LinkSentinel<40>(object);
}
R::MEMBER kHandlerListMembers[] = {
    Base("GAMEPLAY_SYSTEM_IMPL::COMPONENT_LIST", 0, 32),
    Member("m_ExclusiveHandlerMask", "u32", 32, 4, R::INT, UNSIGNED | ALIGN(2)),
    Member("m_Sentinel", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST_SENTINEL", 40, 24, R::STRUCT, ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION kHandlerList =
    Type("GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST\0m_ExclusiveHandlerMask\0m_Sentinel\0", 64, 8, C | P | H,
         kHandlerListMembers, ConstructHandlerList);

R::MEMBER kListOfHandlerListMembers[] = {
    Member("Sentinel", "GAMEPLAY_SYSTEM_IMPL::EVENTHANDLER_COMPONENT_LIST_SENTINEL", 0, 24, R::STRUCT,
           PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION kListOfHandlerList =
    Type("GAMEPLAY_SYSTEM_IMPL::LISTOF_EVENTHANDLER_COMPONENT_LIST\0Sentinel\0", 24, 8, C | D | H,
         kListOfHandlerListMembers, LinkSentinel<0>);

R::MEMBER kComponentMapMembers[] = {Base("ORDERED_LIST", 0, 56)};
XQREFLECTION_TYPE_REGISTRATION kComponentMap =
    Type("GAMEPLAY_SYSTEM_IMPL::COMPONENT_MAP\0", 56, 8, C | P | H, kComponentMapMembers, ConstructOrderedList);

R::MEMBER kGameplaySystemMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("m_ListOfEventHandlerList", "GAMEPLAY_SYSTEM_IMPL::LISTOF_EVENTHANDLER_COMPONENT_LIST", 8, 24, R::STRUCT,
           ALIGN(3)),
    Member("m_Components", "GAMEPLAY_SYSTEM_IMPL::COMPONENT_MAP", 32, 56, R::STRUCT, ALIGN(3)),
    Member("m_pComponentGroup", "GAMEPLAY_SYSTEM_COMPONENT_GROUP", 88, 0, R::STRUCT, PTR(1) | CONSTS(2)),
    Member("m_IsInitialized", "bool32", 96, 4, R::BOOL, UNSIGNED | ALIGN(2)),
    Member("m_GameContextName", "string_crc", 100, 4, R::STRUCT, ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION kGameplaySystem = Type(
    "GAMEPLAY_SYSTEM_IMPL\0m_ListOfEventHandlerList\0m_Components\0GAMEPLAY_SYSTEM_COMPONENT_GROUP\0"
    "m_pComponentGroup\0m_IsInitialized\0m_GameContextName\0",
    104, 8, P | D | H, kGameplaySystemMembers);

// ---- event-manager list shapes, effects, handlers, requests --------------------------------

R::MEMBER kNodeBaseMembers[] = {
    Base("AI_DYNAMICALLY_ALLOCATED_OBJECT", 0, 0),
    Base("AI_CHECKPOINTABLE", 8, 0),
};
XQREFLECTION_TYPE_REGISTRATION kNodeBase =
    Type("EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE\0", 8, 8, C | P | H, kNodeBaseMembers);

R::MEMBER kBallSubscriberListMembers[] = {
    Member("First", "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER::SUBSCRIBER_LIST_NODE", 0, 40, R::STRUCT, PUBLIC | PTR(1)),
};
XQREFLECTION_TYPE_REGISTRATION kBallSubscriberList = Type(
    "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER::SUBSCRIBER_LIST\0"
    "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER::SUBSCRIBER_LIST_NODE\0First\0",
    8, 8, C | D | H, kBallSubscriberListMembers);

R::MEMBER kBallEventListMembers[] = {
    Member("First", "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER::EVENT_LIST_NODE", 0, 0, R::STRUCT, PUBLIC | PTR(1)),
};
XQREFLECTION_TYPE_REGISTRATION kBallEventList = Type(
    "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER::EVENT_LIST\0"
    "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER::EVENT_LIST_NODE\0First\0",
    8, 8, C | D | H, kBallEventListMembers);

R::MEMBER kBallManagerMembers[] = {
    Member("EventSubscriberList", "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER::SUBSCRIBER_LIST", 0, 8, R::STRUCT,
           PUBLIC | ALIGN(3)),
    Member("EventList", "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER::EVENT_LIST", 8, 8, R::STRUCT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION kBallManager = Type(
    "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER\0EventSubscriberList\0EventList\0", 16, 8, C | D | H, kBallManagerMembers);

R::MEMBER kBallNodeMembers[] = {
    Base("EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE", 0, 8),
    Member("Prev", "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER::SUBSCRIBER_LIST_NODE", 8, 40, R::STRUCT, PUBLIC | PTR(1)),
    Member("Next", "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER::SUBSCRIBER_LIST_NODE", 16, 40, R::STRUCT, PUBLIC | PTR(1)),
    Member("Data", "BALL_EVENT_SUBSCRIBER", 24, 0, R::STRUCT, PUBLIC | PTR(1)),
    Member("CallbackHasBeenCalled", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION kBallNode = Type(
    "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER::SUBSCRIBER_LIST_NODE\0"
    "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER::SUBSCRIBER_LIST_NODE\0Prev\0"
    "EVENT_MANAGER_FOR_BALL_EVENT_SUBSCRIBER::SUBSCRIBER_LIST_NODE\0Next\0BALL_EVENT_SUBSCRIBER\0Data\0"
    "CallbackHasBeenCalled\0",
    40, 8, P | H, kBallNodeMembers);

R::MEMBER kPhysicsNodeMembers[] = {
    Base("EVENT_MANAGER_ALLOCATED_LIST_NODE_BASE", 0, 8),
    Member("Prev", "EVENT_MANAGER_FOR_PHYSICS_EVENT_SUBSCRIBER::SUBSCRIBER_LIST_NODE", 8, 40, R::STRUCT,
           PUBLIC | PTR(1)),
    Member("Next", "EVENT_MANAGER_FOR_PHYSICS_EVENT_SUBSCRIBER::SUBSCRIBER_LIST_NODE", 16, 40, R::STRUCT,
           PUBLIC | PTR(1)),
    Member("Data", "PHYSICS_EVENT_SUBSCRIBER", 24, 0, R::STRUCT, PUBLIC | PTR(1)),
    Member("CallbackHasBeenCalled", "bool32", 32, 4, R::BOOL, UNSIGNED | PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION kPhysicsNode = Type(
    "EVENT_MANAGER_FOR_PHYSICS_EVENT_SUBSCRIBER::SUBSCRIBER_LIST_NODE\0"
    "EVENT_MANAGER_FOR_PHYSICS_EVENT_SUBSCRIBER::SUBSCRIBER_LIST_NODE\0Prev\0"
    "EVENT_MANAGER_FOR_PHYSICS_EVENT_SUBSCRIBER::SUBSCRIBER_LIST_NODE\0Next\0PHYSICS_EVENT_SUBSCRIBER\0Data\0"
    "CallbackHasBeenCalled\0",
    40, 8, P | H, kPhysicsNodeMembers);

R::MEMBER kHandlerMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("Prev", "XQEVENT_MANAGER::HANDLER", 8, 48, R::STRUCT, PUBLIC | PTR(1)),
    Member("Next", "XQEVENT_MANAGER::HANDLER", 16, 48, R::STRUCT, PUBLIC | PTR(1)),
    Member("EventManager", "XQEVENT_MANAGER", 24, 0, R::STRUCT, PUBLIC | PTR(1)),
    Member("RegisteredEventClass", "string_crc", 32, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("RegisteredEventName", "string_crc", 36, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Name", "string_crc", 40, 4, R::STRUCT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION kHandler = Type(
    "XQEVENT_MANAGER::HANDLER\0XQEVENT_MANAGER::HANDLER\0Prev\0XQEVENT_MANAGER::HANDLER\0Next\0XQEVENT_MANAGER\0"
    "EventManager\0RegisteredEventClass\0RegisteredEventName\0Name\0",
    48, 8, P | D | H, kHandlerMembers);

R::MEMBER kRequestCallbackMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Member("ServiceManager", "XQONLINE_SERVICE_MANAGER", 8, 0, R::STRUCT, PUBLIC | PTR(1)),
    Member("Private_RequestId", "u64", 16, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("FinishedEvent", "XQTHREADEVENT", 24, 0, R::STRUCT, PUBLIC | PTR(1)),
    Member("OperationResult", "string_crc", 32, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Debug_LoggingOnly_LastError", "string_crc", 36, 4, R::STRUCT, PUBLIC | ALIGN(2)),
    Member("Debug_LoggingOnly_DisoveryFields", "XQFIELDLIST_READ_ONLY", 40, 0, R::STRUCT, PUBLIC | PTR(1) | CONSTS(2)),
    Member("Debug_LoggingOnly_HttpResultCode", "u32", 48, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Debug_LoggingOnly_LastErrorCode", "int", 52, 4, R::INT, PUBLIC | ALIGN(2)),
};
XQREFLECTION_TYPE_REGISTRATION kRequestCallback = Type(
    "XQONLINE_SERVICE_REQUEST::CALLBACK\0XQONLINE_SERVICE_MANAGER\0ServiceManager\0Private_RequestId\0"
    "XQTHREADEVENT\0FinishedEvent\0OperationResult\0Debug_LoggingOnly_LastError\0XQFIELDLIST_READ_ONLY\0"
    "Debug_LoggingOnly_DisoveryFields\0Debug_LoggingOnly_HttpResultCode\0Debug_LoggingOnly_LastErrorCode\0",
    56, 8, P | D | H, kRequestCallbackMembers);

// ---- network addresses, dates ----------------------------------------------------------------

void ClearEightBytes(void* object) {
    if (object != nullptr) std::memset(object, 0, 8);
}
void ConstructNothing(void*) {}

R::MEMBER kIp4Members[] = {
    Member("Address", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Member("Port", "u16", 4, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
    Member("VPort", "u16", 6, 2, R::INT, UNSIGNED | PUBLIC | ALIGN(1)),
};
XQREFLECTION_TYPE_REGISTRATION kIp4 = Type("XQIP4\0Address\0Port\0VPort\0", 8, 4, C | D, kIp4Members, ClearEightBytes);

R::MEMBER kNetworkAddressMembers[] = {Base("XQIP4", 0, 8)};
XQREFLECTION_TYPE_REGISTRATION kNetworkAddress =
    Type("XQNETWORKADDRESS\0", 8, 4, C | D, kNetworkAddressMembers, ClearEightBytes);

R::MEMBER kScheduleDateMembers[] = {
    Member("Id", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | BITS(5, 0)),
    Member("MinutesSinceMidnight", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | BITS(11, 5)),
    Member("Day", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | BITS(5, 16)),
    Member("Month", "SCHEDULEDATE_MONTH", 0, 4, R::ENUM, UNSIGNED | PUBLIC | BITS(4, 21)),
    Member("BaseYearOffset", "u32", 0, 4, R::INT, UNSIGNED | PUBLIC | BITS(7, 25)),
};
XQREFLECTION_TYPE_REGISTRATION kScheduleDate =
    Type("SCHEDULEDATE\0Id\0MinutesSinceMidnight\0Day\0Month\0BaseYearOffset\0", 4, 4, C, kScheduleDateMembers);

R::MEMBER kSerializableDateMembers[] = {Member("DateRaw", "s64", 0, 8, R::INT, PUBLIC | ALIGN(3))};
XQREFLECTION_TYPE_REGISTRATION kSerializableDate =
    Type("SERIALIZABLE_DATE\0DateRaw\0", 8, 8, C, kSerializableDateMembers, ConstructNothing);

// ---- resource contexts -----------------------------------------------------------------------

R::MEMBER kContextAnchorMembers[] = {
    Member("Next", "XQRESOURCECONTEXT", 0, 224, R::STRUCT, PUBLIC | PTR(1)),
    Member("Prev", "XQRESOURCECONTEXT", 8, 224, R::STRUCT, PUBLIC | PTR(1)),
};
XQREFLECTION_TYPE_REGISTRATION kContextAnchor =
    Type("XQRESOURCECONTEXT_ANCHOR\0XQRESOURCECONTEXT\0Next\0XQRESOURCECONTEXT\0Prev\0", 16, 8, C | D | H,
         kContextAnchorMembers);
R::MEMBER kContextHashAnchorMembers[] = {
    Member("Next", "XQRESOURCECONTEXT", 0, 224, R::STRUCT, PUBLIC | PTR(1)),
    Member("Prev", "XQRESOURCECONTEXT", 8, 224, R::STRUCT, PUBLIC | PTR(1)),
};
XQREFLECTION_TYPE_REGISTRATION kContextHashAnchor =
    Type("XQRESOURCECONTEXT_HASHTABLE_ANCHOR\0XQRESOURCECONTEXT\0Next\0XQRESOURCECONTEXT\0Prev\0", 16, 8, C | D | H,
         kContextHashAnchorMembers);
R::MEMBER kContextListMembers[] = {Member("First", "XQRESOURCECONTEXT", 0, 224, R::STRUCT, PUBLIC | PTR(1))};
XQREFLECTION_TYPE_REGISTRATION kContextList =
    Type("XQRESOURCECONTEXT_LIST\0XQRESOURCECONTEXT\0First\0", 8, 8, C | D | H, kContextListMembers);

constexpr R::MEMBER Ptr(const char* name, const char* type, uint32_t offset, uint32_t size = 0) {
    return Member(name, type, offset, size, R::STRUCT, PUBLIC | PTR(1));
}
constexpr R::MEMBER Crc(const char* name, uint32_t offset) {
    return Member(name, "string_crc", offset, 4, R::STRUCT, PUBLIC | ALIGN(2));
}
constexpr R::MEMBER Flag8(const char* name, uint32_t offset) {
    return Member(name, "bool8", offset, 1, R::BOOL, UNSIGNED | PUBLIC);
}
R::MEMBER kContextMembers[] = {
    Base("XQBASECLASS", 0, 8),
    Base("XQRESOURCECONTEXT_ANCHOR", 8, 16),
    Base("XQRESOURCECONTEXT_HASHTABLE_ANCHOR", 24, 16),
    Ptr("LocalHandlerList", "XQRESOURCEHANDLER_LIST", 40),
    Member("OnThreadCompletionCallback", "void", 48, 0, R::FUNCTION, PUBLIC | PTR(1)),
    Member("PreDecompressionCallback", "void", 56, 0, R::FUNCTION, PUBLIC | PTR(1)),
    Member("OnThreadCompletionCallbackUserData", "void", 64, 0, R::VOID, PUBLIC | PTR(1)),
    Ptr("GlobalHandlerList", "XQRESOURCEHANDLER_LIST", 72),
    Crc("Name", 80),
    Crc("AllocatorFilename", 84),
    Member("AllocatorLine", "uint", 88, 4, R::INT, UNSIGNED | PUBLIC | ALIGN(2)),
    Ptr("DramHeap", "XQHEAPINTERFACE", 96),
    Ptr("VramHeap", "XQHEAPINTERFACE", 104),
    Ptr("TempDramHeap", "XQHEAPINTERFACE", 112),
    Ptr("TempVramHeap", "XQHEAPINTERFACE", 120),
    Ptr("ContextFileHeader", "XQRESOURCECONTEXT_FILE_HEADER", 128),
    Member("LoadTime", "float", 136, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Member("CreateTime", "float", 140, 4, R::FLOAT, PUBLIC | ALIGN(2)),
    Crc("LastError", 144),
    Member("SubContextList", "XQRESOURCECONTEXT_LIST", 152, 8, R::STRUCT, PUBLIC | ALIGN(3)),
    Ptr("ParentContext", "XQRESOURCECONTEXT", 160, 224),
    Ptr("ParentDatabase", "XQRESOURCE", 168),
    Member("OrdinalNumber", "u64", 176, 8, R::INT, UNSIGNED | PUBLIC | ALIGN(3)),
    Member("DetailLevel", "int", 184, 4, R::INT, PUBLIC | ALIGN(2)),
    Flag8("AbortFlag", 188),
    Flag8("AllowMissingResourceHandler", 189),
    Flag8("WasCreatedByContextManager", 190),
    Flag8("LowMemoryMode", 191),
    Flag8("DeleteContextOnDestroy", 192),
    Flag8("DoLoadFilePartially", 193),
    Ptr("CreateRequest", "XQRESOURCECONTEXT::CREATE_REQUEST", 200),
    Member("CreateRequestId", "s64", 208, 8, R::INT, PUBLIC | ALIGN(3)),
    Member("AsyncThreadRequestId", "s64", 216, 8, R::INT, PUBLIC | ALIGN(3)),
};
XQREFLECTION_TYPE_REGISTRATION kContext = Type(
    "XQRESOURCECONTEXT\0XQRESOURCEHANDLER_LIST\0LocalHandlerList\0OnThreadCompletionCallback\0"
    "PreDecompressionCallback\0OnThreadCompletionCallbackUserData\0XQRESOURCEHANDLER_LIST\0GlobalHandlerList\0"
    "Name\0AllocatorFilename\0AllocatorLine\0XQHEAPINTERFACE\0DramHeap\0XQHEAPINTERFACE\0VramHeap\0"
    "XQHEAPINTERFACE\0TempDramHeap\0XQHEAPINTERFACE\0TempVramHeap\0XQRESOURCECONTEXT_FILE_HEADER\0"
    "ContextFileHeader\0LoadTime\0CreateTime\0LastError\0SubContextList\0XQRESOURCECONTEXT\0ParentContext\0"
    "XQRESOURCE\0ParentDatabase\0OrdinalNumber\0DetailLevel\0AbortFlag\0AllowMissingResourceHandler\0"
    "WasCreatedByContextManager\0LowMemoryMode\0DeleteContextOnDestroy\0DoLoadFilePartially\0"
    "XQRESOURCECONTEXT::CREATE_REQUEST\0CreateRequest\0CreateRequestId\0AsyncThreadRequestId\0",
    224, 8, C | P | D | H, kContextMembers);

// ---- enumerations ----------------------------------------------------------------------------

R::ENUMVALUE kPriorityValues[] = {Value("__RETRY", 0), Value("HIGH_PRIORITY", 1), Value("NORMAL", 2)};
XQREFLECTION_TYPE_REGISTRATION kPriority =
    Enum("XQASYNCTHREAD::PRIORITY\0__RETRY\0HIGH_PRIORITY\0NORMAL\0", 4, kPriorityValues);

R::ENUMVALUE kMonthValues[] = {Value("JANUARY", 0), Value("FEBRUARY", 1),  Value("MARCH", 2),
                               Value("APRIL", 3),   Value("MAY", 4),       Value("JUNE", 5),
                               Value("JULY", 6),    Value("AUGUST", 7),    Value("SEPTEMBER", 8),
                               Value("OCTOBER", 9), Value("NOVEMBER", 10), Value("DECEMBER", 11)};
XQREFLECTION_TYPE_REGISTRATION kMonth = Enum(
    "SCHEDULEDATE_MONTH\0JANUARY\0FEBRUARY\0MARCH\0APRIL\0MAY\0JUNE\0JULY\0AUGUST\0SEPTEMBER\0OCTOBER\0"
    "NOVEMBER\0DECEMBER\0",
    4, kMonthValues);

XQREFLECTIONDATA::ENUMVALUE kBudgetValues[] = {
    Value("__INVALID__", 0),
    Value("BOOTUP", 1),
    Value("SYNCSERVICE", 2),
    Value("FILE_MANIFEST_BUDGET", 3),
    Value("LOADING", 4),
    Value("TEMP_BUDGET", 5),
    Value("INTERNAL_USE_DO_NOT_USE", 6),
    Value("PLACEHOLDER_DO_NOT_USE", 7),
    Value("INITIAL_ALLOCATIONS", 8),
    Value("LIBRARY_SCRATCH_BUDGET", 9),
    Value("GAMEDATAHEAP", 10),
    Value("PREGAMEENVIRONMENTHEAP", 11),
    Value("UIARENAHEAP", 12),
    Value("MENUHEAP", 13),
    Value("AI", 14),
    Value("AI_METADATA", 15),
    Value("AI_ANIMATIONS", 16),
    Value("PATHFINDER_BUDGET", 17),
    Value("VIREDURE_ANIMATIONS", 18),
    Value("TRAMPOLINE_ANIMATIONS", 19),
    Value("CHARACTERS", 20),
    Value("CHEERLEADERS", 21),
    Value("CLOUDSAVE_BUDGET", 22),
    Value("GAMEDATASTORE_BUDGET", 23),
    Value("GLOBAL_IFF", 24),
    Value("GOOEYGLOBAL_IFF", 25),
    Value("GOOEYGLOBALOVERLAY_IFF", 26),
    Value("CAREERMODE_BUDGET", 27),
    Value("LIGHTING_STATIC", 28),
    Value("LIGHTING_DYNAMIC", 29),
    Value("LOCALIZATION", 30),
    Value("FRONTEND_BUDGET", 31),
    Value("FRONTEND_GOOEY", 32),
    Value("GAME_GRAPHICS", 33),
    Value("STADIUM_BUDGET", 34),
    Value("GAME_SMALL_BUDGET", 35),
    Value("MOVIEPLAYER_BUDGET", 36),
    Value("KASHLIN_CROSSOVER_BUDGET", 37),
    Value("XQUI_BUDGET", 38),
    Value("SHADOWS_BUDGET", 39),
    Value("GAMEPLAY_PERFORMANCES", 40),
    Value("DIRECTOR_BUDGET", 41),
    Value("OVRA_PERSISTENT_CONN_BUDGET", 42),
    Value("__ZOLTWORLD_BUDGET_WORLD_ENVIRONMENT", 43),
    Value("__ZOLTWORLD_BUDGET_ACTIVITY_ENVIRONMENTS", 44),
    Value("__ZOLTWORLD_BUDGET_WORLD_PLATE", 45),
    Value("__ZOLTWORLD_BUDGET_AI", 46),
    Value("__ZOLTWORLD_BUDGET_PLAYERS_PARK", 47),
    Value("__ZOLTWORLD_BUDGET_ANIMATIONS", 48),
    Value("__ZOLTWORLD_BUDGET_ANIMATIONS_ACTIVITY", 49),
    Value("__ZOLTWORLD_BUDGET_GAME", 50),
    Value("__ZOLTWORLD_BUDGET_SESSION", 51),
    Value("__ZOLTWORLD_BUDGET_SLUSH", 52),
    Value("__ZOLTWORLD_BUDGET_CROWD", 53),
    Value("__ZOLTWORLD_BUDGET_GOOEY_PARK", 54),
    Value("__ZOLTWORLD_BUDGET_GOOEY_STORE", 55),
    Value("__ZOLTWORLD_BUDGET_GOOEY_ACTIVITY", 56),
    Value("__ZOLTWORLD_BUDGET_GOOEY_PHONE", 57),
    Value("__ZOLTWORLD_BUDGET_GOOEY_COURTS", 58),
    Value("__ZOLTWORLD_BUDGET_GRAPHICS", 59),
    Value("__ZOLTWORLD_BUDGET_BALL", 60),
    Value("__ZOLTWORLD_BUDGET_SCREEN", 61),
    Value("__ZOLTWORLD_BUDGET_STORY", 62),
    Value("__ZOLTWORLD_BUDGET_PLAYBACK", 63),
    Value("__ZOLTWORLD_BUDGET_PORTRAITS", 64),
    Value("__ZOLTWORLD_BUDGET_MIRRORS", 65),
    Value("__ZOLTWORLD_BUDGET_PROPS", 66),
    Value("__ZOLTWORLD_BUDGET_AUDIO", 67),
    Value("__ZOLTWORLD_BUDGET_AUDIO_ACTIVITY", 68),
    Value("__ZOLTWORLD_BUDGET_RESERVE", 69),
    Value("__ZOLTWORLD_BUDGET_AD", 70),
    Value("__ZOLTWORLD_BUDGET_NETWORK_REQUEST", 71),
    Value("__ZOLTWORLD_BUDGET_KASHLIN_LOADING", 72),
};
XQREFLECTION_TYPE_REGISTRATION kBudget = Enum(
    "XQBUDGET\0__INVALID__\0BOOTUP\0SYNCSERVICE\0FILE_MANIFEST_BUDGET\0LOADING\0TEMP_BUDGET\0"
    "INTERNAL_USE_DO_NOT_USE\0PLACEHOLDER_DO_NOT_USE\0INITIAL_ALLOCATIONS\0LIBRARY_SCRATCH_BUDGET\0"
    "GAMEDATAHEAP\0PREGAMEENVIRONMENTHEAP\0UIARENAHEAP\0MENUHEAP\0AI\0AI_METADATA\0AI_ANIMATIONS\0"
    "PATHFINDER_BUDGET\0VIREDURE_ANIMATIONS\0TRAMPOLINE_ANIMATIONS\0CHARACTERS\0CHEERLEADERS\0"
    "CLOUDSAVE_BUDGET\0GAMEDATASTORE_BUDGET\0GLOBAL_IFF\0GOOEYGLOBAL_IFF\0GOOEYGLOBALOVERLAY_IFF\0"
    "CAREERMODE_BUDGET\0LIGHTING_STATIC\0LIGHTING_DYNAMIC\0LOCALIZATION\0FRONTEND_BUDGET\0"
    "FRONTEND_GOOEY\0GAME_GRAPHICS\0STADIUM_BUDGET\0GAME_SMALL_BUDGET\0MOVIEPLAYER_BUDGET\0"
    "KASHLIN_CROSSOVER_BUDGET\0XQUI_BUDGET\0SHADOWS_BUDGET\0GAMEPLAY_PERFORMANCES\0DIRECTOR_BUDGET\0"
    "OVRA_PERSISTENT_CONN_BUDGET\0__ZOLTWORLD_BUDGET_WORLD_ENVIRONMENT\0"
    "__ZOLTWORLD_BUDGET_ACTIVITY_ENVIRONMENTS\0__ZOLTWORLD_BUDGET_WORLD_PLATE\0__ZOLTWORLD_BUDGET_AI\0"
    "__ZOLTWORLD_BUDGET_PLAYERS_PARK\0__ZOLTWORLD_BUDGET_ANIMATIONS\0"
    "__ZOLTWORLD_BUDGET_ANIMATIONS_ACTIVITY\0__ZOLTWORLD_BUDGET_GAME\0__ZOLTWORLD_BUDGET_SESSION\0"
    "__ZOLTWORLD_BUDGET_SLUSH\0__ZOLTWORLD_BUDGET_CROWD\0__ZOLTWORLD_BUDGET_GOOEY_PARK\0"
    "__ZOLTWORLD_BUDGET_GOOEY_STORE\0__ZOLTWORLD_BUDGET_GOOEY_ACTIVITY\0__ZOLTWORLD_BUDGET_GOOEY_PHONE\0"
    "__ZOLTWORLD_BUDGET_GOOEY_COURTS\0__ZOLTWORLD_BUDGET_GRAPHICS\0__ZOLTWORLD_BUDGET_BALL\0"
    "__ZOLTWORLD_BUDGET_SCREEN\0__ZOLTWORLD_BUDGET_STORY\0__ZOLTWORLD_BUDGET_PLAYBACK\0"
    "__ZOLTWORLD_BUDGET_PORTRAITS\0__ZOLTWORLD_BUDGET_MIRRORS\0__ZOLTWORLD_BUDGET_PROPS\0"
    "__ZOLTWORLD_BUDGET_AUDIO\0__ZOLTWORLD_BUDGET_AUDIO_ACTIVITY\0__ZOLTWORLD_BUDGET_RESERVE\0"
    "__ZOLTWORLD_BUDGET_AD\0__ZOLTWORLD_BUDGET_NETWORK_REQUEST\0__ZOLTWORLD_BUDGET_KASHLIN_LOADING\0",
    1, kBudgetValues);

}  // namespace

void XQReflection_RegisterEngineBaseTypes() {
    // The registry's own records first, so that everything after them can be described.
    XQREFLECTION_TYPE_REGISTRATION* const kOrder[] = {
        &kStringCrc,
        &kDataType,
        &kEnumValue,
        &kHeader,
        &kMember,
        &kArray,
        &kBaseClass,
        &kFileHeader,
        &kAngle,
        &kFloat4,
        &kU8x4,
        &kMatrix,
        &kQuaternion,
        &kTransform,
        &kAabb,
        &kLerp,
        &kSortPlayer,
        &kOrderedList,
        &kComponentSentinel,
        &kComponentListBase,
        &kComponentList,
        &kHandlerSentinel,
        &kHandlerList,
        &kListOfHandlerList,
        &kComponentMap,
        &kGameplaySystem,
        &kNodeBase,
        &kBallSubscriberList,
        &kBallEventList,
        &kBallManager,
        &kBallNode,
        &kPhysicsNode,
        &kHandler,
        &kRequestCallback,
        &kIp4,
        &kNetworkAddress,
        &kScheduleDate,
        &kSerializableDate,
        &kContextAnchor,
        &kContextHashAnchor,
        &kContextList,
        &kContext,
        &kPriority,
        &kMonth,
        &kBudget,
    };
    for (XQREFLECTION_TYPE_REGISTRATION* r : kOrder) r->Register();
}
