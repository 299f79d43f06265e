// The drawing's summary information (title, subject, author, keywords, comments). The
// database keeps it where DXF files of 2000 and later keep it: the xrecord "DWGPROPS"
// of the named objects dictionary, so it is written and read with the other objects.
// Release 12 files have no objects: the writer puts the comments in comment lines
// (group 999) at the top of the file.
#ifndef ODDBSUMMARYINFO_H
#define ODDBSUMMARYINFO_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbdatabase.h"

class OdDbDatabaseSummaryInfo : public OdRxObject
{
public:
    OdDbDatabase* database() const { return m_database; }

    OdString getTitle() const { return m_title; }
    void setTitle(const OdString& text) { m_title = text; }
    OdString getSubject() const { return m_subject; }
    void setSubject(const OdString& text) { m_subject = text; }
    OdString getAuthor() const { return m_author; }
    void setAuthor(const OdString& text) { m_author = text; }
    OdString getKeywords() const { return m_keywords; }
    void setKeywords(const OdString& text) { m_keywords = text; }
    OdString getComments() const { return m_comments; }
    void setComments(const OdString& text) { m_comments = text; }

protected:
    explicit OdDbDatabaseSummaryInfo(OdDbDatabase* database) : m_database(database) {}

private:
    OdDbDatabase* m_database;
    OdString m_title;
    OdString m_subject;
    OdString m_author;
    OdString m_keywords;
    OdString m_comments;
};
using OdDbDatabaseSummaryInfoPtr = OdSmartPtr<OdDbDatabaseSummaryInfo>;

// The summary of `database` as it stands (empty fields when it has none yet).
OdDbDatabaseSummaryInfoPtr oddbGetSummaryInfo(OdDbDatabase* database);
// Stores `info` in its database, replacing what was there.
void oddbPutSummaryInfo(const OdDbDatabaseSummaryInfo* info);

// The name of the summary's xrecord and the first string it carries.
extern const OdChar* const kDwgPropsName;

#endif // ODDBSUMMARYINFO_H
