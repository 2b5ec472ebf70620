// Two classes whose ids clash: one by its qualified name, one by a fixed id of the same value.
class FIRST : public XQBASECLASS {
    XQBASECLASS_DECLARE(FIRST, "NS::FIRST", XQ_UNREFLECTED, XQBASECLASS);
};
