#pragma once

#include <QString>
#include <QStringList>

namespace ventora::bench {

// Replies just under the size cap, built to cost the client the most to read: nesting
// as deep as the reader takes, a long namespace URI inherited by many elements, elements
// with as many attributes as the reader takes, many tiny elements, and the shapes that go
// beyond the reading limits. Each comes as an Access and as a Mob reply.
struct ReplyShape {
    enum class Path { access, mob };

    QString name;
    Path path = Path::mob;
    QString text;
};

QStringList replyShapeNames();
// Throws std::invalid_argument for a name replyShapeNames() does not list.
ReplyShape replyShape(const QString &name);

// Reads the reply once, the way the client reads one of its path, and says how that
// ended: "accepted", or the failure kind and diagnostic code it was refused with.
QString readReply(const ReplyShape &shape);

} // namespace ventora::bench
