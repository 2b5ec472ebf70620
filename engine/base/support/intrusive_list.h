#pragma once
// XQINTRUSIVE_LIST: the one implementation of the engine's circular doubly linked lists whose
// links live in the elements themselves. A list is usually kept behind a head element (a
// sentinel of the element class that holds no data) whose links point at itself while the list
// is empty; an element whose next link points at itself is in no list. Lists without a head (a
// ring of records reached through a pointer to any of them) use the same operations.
//
// The links stay named members of the element class, so records whose layout is fixed keep their
// fields; the list type names them once:
//
//   using OBSERVERS = XQINTRUSIVE_LIST<XQSYSTEM_OBSERVER, &XQSYSTEM_OBSERVER::Prev, &XQSYSTEM_OBSERVER::Next>;
//   OBSERVERS::PushBack(&head, observer);
//
// The operations take no lock: the owner of a list guards it.

template <class T, T* T::*PREV, T* T::*NEXT>
struct XQINTRUSIVE_LIST {
    // Links the element to itself: an empty head, or an element in no list.
    static void Init(T* node) {
        node->*PREV = node;
        node->*NEXT = node;
    }
    static bool IsLinked(const T* node) { return node->*NEXT != node; }
    static bool IsEmpty(const T* head) { return head->*NEXT == head; }

    // Links an element that is in no list right before `position` (before the head: at the end).
    static void InsertBefore(T* position, T* node) {
        T* previous = position->*PREV;
        node->*PREV = previous;
        node->*NEXT = position;
        previous->*NEXT = node;
        position->*PREV = node;
    }
    // Links an element that is in no list right after `position` (after the head: at the front).
    static void InsertAfter(T* position, T* node) { InsertBefore(position->*NEXT, node); }
    static void PushBack(T* head, T* node) { InsertBefore(head, node); }
    static void PushFront(T* head, T* node) { InsertAfter(head, node); }

    // Takes the element out of its list and links it to itself. An element in no list stays as
    // it is.
    static void Unlink(T* node) {
        T* previous = node->*PREV;
        T* next = node->*NEXT;
        previous->*NEXT = next;
        next->*PREV = previous;
        Init(node);
    }

    // Moves every element of the list behind `from` to the end (or the front) of the list behind
    // `to`, keeping their order; `from` is left empty.
    static void Splice(T* to, T* from, bool atEnd) {
        if (IsEmpty(from)) return;
        T* first = from->*NEXT;
        T* last = from->*PREV;
        T* after = atEnd ? to->*PREV : to;
        T* before = after->*NEXT;
        after->*NEXT = first;
        first->*PREV = after;
        last->*NEXT = before;
        before->*PREV = last;
        Init(from);
    }
};
