/*
 * Unit tests for CCmnPicture, a value that holds a file path or embedded image bytes along with
 * brightness, contrast, gamma, flip and rotation settings, and turns them into a pixmap only when
 * EnsureLoaded is called. The helpers in the anonymous namespace build the inputs: small images
 * and their PNG bytes, files on disk, pictures made by path, by bytes or by a hand-written stream,
 * and the stream form of a picture and its read-back. The tests cover clamping in the setters, the
 * stream layout and its failure cases, reading from a CCmnByteCursor, equality, error text, folder
 * mapping, and the shared pixmap cache. The cache switch, the mapped-folders store and
 * QPixmapCache are global, so cleanup resets all three after every test function. main checks that
 * pictures work before the QGuiApplication exists and passes that result into the test object.
 */
#include "cmnbytecursor.h"
#include "cmndatastream.h"
#include "cmnfilenames.h"
#include "cmnmappedfoldersstore.h"
#include "cmnpicture.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// Needed so that QTest::addColumn<CCmnPicture> and QFETCH can carry pictures through the data
// tables.
Q_DECLARE_METATYPE(CCmnPicture)

namespace {

// Pure primaries and white, so that each adjustment the tests apply gives an exact, predictable
// colour at the top-left pixel.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kWhite = qRgb(255, 255, 255);

// Red top left, green top right, blue bottom left, white bottom right: every
// flip and quarter turn puts another colour at the top left.
QImage Quadrants()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, kRed);
    image.setPixel(1, 0, kGreen);
    image.setPixel(0, 1, kBlue);
    image.setPixel(1, 1, kWhite);
    return image;
}

// ARGB32 rather than RGB32, so that a colour built with qRgba keeps its alpha and the alpha test
// can see it.
QImage Filled(QRgb colour)
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Returns whatever the buffer holds after the save; if encoding fails the result is empty rather
// than an error.
QByteArray PngBytes(const QImage &image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Creates missing parent folders first, so that a test can write under a folder such as "moved/"
// that does not exist yet. A short write counts as failure.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A BMP header that declares 100000 x 100000 pixels, followed by a few bytes.
QByteArray HugeBmp()
{
    // Little-endian fields: the file header (size, reserved, pixel offset 54) and then a 40-byte
    // info header whose width and height fields carry the huge size. Only eight bytes of pixel
    // data follow, so a reader that allocates by the header would need far more memory than the
    // file provides.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(70) << quint32(0) << quint32(54);
    out << quint32(40) << qint32(100000) << qint32(100000) << quint16(1) << quint16(24) << quint32(0)
        << quint32(0) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    out << quint32(0x11223344) << quint32(0x55667788);
    return bytes;
}

// A small JPEG whose frame header claims the given size: only decoding it would
// allocate that much.
QByteArray JpegDeclaring(quint16 width, quint16 height)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encodes a real 16 x 16 grey JPEG first, so that the bytes are otherwise valid and only the
    // declared size is wrong.
    QImage(16, 16, QImage::Format_Grayscale8).save(&buffer, "JPEG");
    // The baseline frame marker; returns empty bytes if the encoder wrote some other frame type.
    const qsizetype frame = bytes.indexOf(QByteArray::fromHex("ffc0"));
    if (frame < 0)
        return QByteArray();
    // In a JPEG frame header the marker is followed by a two-byte length and a one-byte precision,
    // so height sits at offsets 5 and 6 and width at offsets 7 and 8, each stored big-endian. For
    // 20000 the high byte is 20000 >> 8 = 78 and the low byte is 20000 & 0xff = 32.
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xff);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xff);
    return bytes;
}

QByteArray StreamBytes(const CCmnPicture &picture)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Every stream in these tests goes through CmnPrepareDataStream, so that writing and reading
    // use the same stream settings.
    CmnPrepareDataStream(out);
    out << picture;
    return bytes;
}

// start lets a test read into a picture that already has values, to show that reading replaces
// them. status is filled in only when the caller passes a pointer.
CCmnPicture ReadPicture(const QByteArray &bytes, QDataStream::Status *status = nullptr,
                        const CCmnPicture &start = CCmnPicture())
{
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnPicture picture = start;
    in >> picture;
    if (status)
        *status = in.status();
    return picture;
}

CCmnPicture WithPath(const QString &path)
{
    CCmnPicture picture;
    picture.SetFilePath(path);
    return picture;
}

CCmnPicture WithBytes(const QByteArray &bytes)
{
    CCmnPicture picture;
    picture.SetImageBytes(bytes);
    return picture;
}

// Tag 10, version 1, both the path and the bytes present: only a stream can
// make such a picture.
CCmnPicture WithPathAndBytes(const QString &path, const QByteArray &bytes)
{
    QByteArray stream;
    QDataStream out(&stream, QIODevice::WriteOnly);
    CmnPrepareDataStream(out);
    // Flags 0x03 mark both the path and the bytes as present. The three zero bytes after them are
    // the two flips and the rotation that version 1 appends.
    out << quint8(10) << quint8(1) << quint8(0x03) << path << bytes << quint8(0) << quint8(0) << quint8(0);
    return ReadPicture(stream);
}

QRgb TopLeft(const CCmnPicture &picture)
{
    // Converts the pixmap to read the pixel. On a picture without a pixmap this reads an empty
    // image, so callers check HasPixmap first where it matters.
    return picture.Pixmap().toImage().pixel(0, 0);
}

// The setters and getters by name, for the tables.
void Set(CCmnPicture &picture, const QString &which, int value)
{
    // An unknown name does nothing here, and Get returns -1 for it, so a misspelt table entry
    // shows up as a failed comparison.
    if (which == QLatin1String("brightness"))
        picture.SetBrightness(value);
    else if (which == QLatin1String("contrast"))
        picture.SetContrast(value);
    else if (which == QLatin1String("gamma"))
        picture.SetGamma(value);
    else if (which == QLatin1String("rotation"))
        picture.SetRotation(value);
    else if (which == QLatin1String("flipvertical"))
        picture.SetFlipVertical(value != 0);
    else if (which == QLatin1String("fliphorizontal"))
        picture.SetFlipHorizontal(value != 0);
}

int Get(const CCmnPicture &picture, const QString &which)
{
    if (which == QLatin1String("brightness"))
        return picture.Brightness();
    if (which == QLatin1String("contrast"))
        return picture.Contrast();
    if (which == QLatin1String("gamma"))
        return picture.Gamma();
    if (which == QLatin1String("rotation"))
        return picture.Rotation();
    if (which == QLatin1String("flipvertical"))
        return picture.FlipVertical() ? 1 : 0;
    if (which == QLatin1String("fliphorizontal"))
        return picture.FlipHorizontal() ? 1 : 0;
    return -1;
}

} // namespace

class TestCmnPicture : public QObject
{
    Q_OBJECT
public:
    // The early check must run before QGuiApplication exists, but test functions run after it, so
    // main passes the result in here.
    explicit TestCmnPicture(bool earlyPictureWorked)
        : m_EarlyPictureWorked(earlyPictureWorked)
    {
    }

private slots:
    void cleanup();
    void worksBeforeTheApplicationObject();
    void settersClampAndDropOnlyOnChange_data();
    void settersClampAndDropOnlyOnChange();
    void sourceSettersAndClear();
    void failedLoadWaitsForASetterOrTheFile();
    void photoFollowsItsFileOnDisk_data();
    void photoFollowsItsFileOnDisk();
    void cameraPhotosLoadScaled_data();
    void cameraPhotosLoadScaled();
    void cameraPhotoIsDecodedOnce();
    void copiesCarryPixmapAndError();
    void copiesChangeApart();
    void writesStreamForm_data();
    void writesStreamForm();
    void readsVersionZeroWithoutFlipsOrRotation();
    void rejectsOtherTagOrVersion_data();
    void rejectsOtherTagOrVersion();
    void clampsValuesRead_data();
    void clampsValuesRead();
    void gammaZeroFromStreamStillLoads();
    void cutStreamLeavesDefaults();
    void readsFromMemoryAsFromTheStream_data();
    void readsFromMemoryAsFromTheStream();
    void equality_data();
    void equality();
    void bytesWinOverPath();
    void loadsByPathThroughFolderMapping_data();
    void loadsByPathThroughFolderMapping();
    void builtInResourceFailure();
    void undecodableBytesFailOnce_data();
    void undecodableBytesFailOnce();
    void cachedPixmapsKeepTheirAdjustments_data();
    void cachedPixmapsKeepTheirAdjustments();
    void cacheKeyKeepsTheCaseOfThePath();
    void cacheSwitchOffReadsTheFileAgain();
    void alphaKeptOnlyWithoutAdjustments();
    void isPictureFilePath_data();
    void isPictureFilePath();

private:
    bool m_EarlyPictureWorked;
};

// QTest calls this after every test function. It removes any folder mapping, turns the picture
// cache back on, and empties QPixmapCache, so that no test sees pixmaps or mappings left over from
// an earlier one.
void TestCmnPicture::cleanup()
{
    CmnDestroyMappedFoldersStore();
    CmnSetPictureCacheEnabled(true);
    QPixmapCache::clear();
}

void TestCmnPicture::worksBeforeTheApplicationObject()
{
    // Checked in main before the application object was made; a QPixmap made
    // there would have aborted the program.
    QVERIFY(m_EarlyPictureWorked);
}

void TestCmnPicture::settersClampAndDropOnlyOnChange_data()
{
    // value is what the setter receives and stored is what the getter must return after clamping.
    // pixmapKept is true only when the clamped value equals the current one, which means no change
    // was made.
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("pixmapKept");

    // The ranges implied by the table: brightness -100 to 100, contrast 0 to 500, gamma 10 to 500,
    // rotation 0 to 3, with defaults of 0, 100, 100 and 0.
    QTest::newRow("brightness below") << "brightness" << -101 << -100 << false;
    QTest::newRow("brightness above") << "brightness" << 1000 << 100 << false;
    QTest::newRow("brightness unchanged") << "brightness" << 0 << 0 << true;
    QTest::newRow("contrast below") << "contrast" << -1 << 0 << false;
    QTest::newRow("contrast above") << "contrast" << 501 << 500 << false;
    QTest::newRow("contrast unchanged") << "contrast" << 100 << 100 << true;
    // Zero gamma is not rejected; it is raised to the minimum of 10. That differs from the
    // default, so the pixmap is dropped.
    QTest::newRow("gamma zero") << "gamma" << 0 << 10 << false;
    QTest::newRow("gamma above") << "gamma" << 501 << 500 << false;
    QTest::newRow("gamma unchanged") << "gamma" << 100 << 100 << true;
    QTest::newRow("rotation above") << "rotation" << 4 << 3 << false;
    // Clamped to the value it already has: nothing changes.
    QTest::newRow("rotation below") << "rotation" << -1 << 0 << true;
    QTest::newRow("flip vertical") << "flipvertical" << 1 << 1 << false;
    QTest::newRow("flip vertical unchanged") << "flipvertical" << 0 << 0 << true;
    QTest::newRow("flip horizontal") << "fliphorizontal" << 1 << 1 << false;
}

void TestCmnPicture::settersClampAndDropOnlyOnChange()
{
    QFETCH(QString, which);
    QFETCH(int, value);
    QFETCH(int, stored);
    QFETCH(bool, pixmapKept);

    // Loads from bytes, so that the pixmap exists before the setter is called and the test can see
    // whether the setter drops it.
    CCmnPicture picture = WithBytes(PngBytes(Quadrants()));
    picture.EnsureLoaded();
    QVERIFY(picture.HasPixmap());

    Set(picture, which, value);
    QCOMPARE(Get(picture, which), stored);
    QCOMPARE(picture.HasPixmap(), pixmapKept);
}

void TestCmnPicture::sourceSettersAndClear()
{
    // SetImageBytes clears the path and SetFilePath clears the bytes, so a picture holds only one
    // source at a time. The adjustments stay through both changes.
    CCmnPicture picture = WithPath(QStringLiteral("a.png"));
    picture.SetBrightness(20);
    picture.SetRotation(2);
    picture.SetImageBytes("xy");
    QCOMPARE(picture.FilePath(), QString());
    QCOMPARE(picture.ImageBytes(), QByteArray("xy"));
    QCOMPARE(picture.Brightness(), 20);

    picture.SetFilePath(QStringLiteral("b.png"));
    QCOMPARE(picture.FilePath(), QStringLiteral("b.png"));
    QCOMPARE(picture.ImageBytes(), QByteArray());
    QCOMPARE(picture.Rotation(), 2);
    QVERIFY(!picture.IsEmpty());

    picture.SetFlipHorizontal(true);
    picture.Clear();
    QVERIFY(picture.IsEmpty());
    // Clear also resets every adjustment, so the cleared picture equals a default-made one.
    QCOMPARE(picture, CCmnPicture());
    QCOMPARE(picture.Brightness(), 0);
    QCOMPARE(picture.Contrast(), 100);
    QCOMPARE(picture.Gamma(), 100);
    QCOMPARE(picture.FlipHorizontal(), false);
    QCOMPARE(picture.Rotation(), 0);
}

void TestCmnPicture::failedLoadWaitsForASetterOrTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("late.png"));
    // The file does not exist yet, so the first load must fail and record an error.
    CCmnPicture picture = WithPath(path);
    picture.EnsureLoaded();
    const QString error = picture.ErrorText();
    QVERIFY(!error.isEmpty());
    // Nothing changed on disk: the failure stands.
    picture.EnsureLoaded();
    QCOMPARE(picture.ErrorText(), error);

    // The file appears: the photo is drawn at its next use...
    QVERIFY(WriteFile(path, PngBytes(Quadrants())));
    picture.EnsureLoaded();
    QVERIFY2(picture.HasPixmap(), qPrintable(picture.ErrorText()));

    // ...and a setter clears a failure too, even one that sets the same path.
    CCmnPicture missing = WithPath(dir.filePath(QStringLiteral("gone.png")));
    missing.EnsureLoaded();
    // The same path is set again but to a file that now exists; the setter alone must clear the
    // error, before any reload happens.
    missing.SetFilePath(path);
    QCOMPARE(missing.ErrorText(), QString());
    missing.EnsureLoaded();
    QVERIFY2(missing.HasPixmap(), qPrintable(missing.ErrorText()));
    QCOMPARE(missing.Pixmap().size(), QSize(2, 2));
}

// A photo shown once (by the value that drew it, by a copy made before, and by a
// fresh value that meets the pixmap cache) and then removed, replaced or put
// back on disk is drawn as the disk has it now.
void TestCmnPicture::photoFollowsItsFileOnDisk_data()
{
    // Each change is tested with the cache on and off. Three values are checked: the picture that
    // drew the photo, a copy taken before the change, and a fresh picture that may meet the cached
    // pixmap.
    QTest::addColumn<bool>("cacheOn");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QRgb>("expected"); // 0: nothing is drawn
    // QRgb(0) is opaque-free black, which none of the used colours is, so it works as the "fails
    // to load" marker.
    for (const bool cacheOn : {true, false}) {
        const char *cache = cacheOn ? "cache" : "no cache";
        QTest::addRow("removed, %s", cache) << cacheOn << QStringLiteral("remove") << QRgb(0);
        QTest::addRow("replaced, %s", cache) << cacheOn << QStringLiteral("replace") << kBlue;
        QTest::addRow("removed and put back, %s", cache) << cacheOn << QStringLiteral("put back") << kRed;
        QTest::addRow("untouched, %s", cache) << cacheOn << QString() << kRed;
    }
}

void TestCmnPicture::photoFollowsItsFileOnDisk()
{
    QFETCH(bool, cacheOn);
    QFETCH(QString, change);
    QFETCH(QRgb, expected);
    CmnSetPictureCacheEnabled(cacheOn);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Rex.png"));
    QVERIFY(WriteFile(path, PngBytes(Filled(kRed))));
    CCmnPicture shown = WithPath(path);
    shown.EnsureLoaded();
    QCOMPARE(TopLeft(shown), kRed);
    // The copy is taken while the pixmap is loaded, so it carries that pixmap into the change
    // below.
    const CCmnPicture copied = shown;

    if (change == QLatin1String("remove") || change == QLatin1String("put back"))
        QVERIFY(QFile::remove(path));
    if (change == QLatin1String("put back")) {
        // The file is checked while it is missing, so that the failure is recorded before the same
        // red file is written back. The test then shows that the recorded failure does not stick
        // once the file is back.
        CCmnPicture meanwhile = shown;
        meanwhile.EnsureLoaded();
        QVERIFY(!meanwhile.HasPixmap());
        QVERIFY(WriteFile(path, PngBytes(Filled(kRed))));
    }
    // Another size, so that the file differs even within the clock's resolution.
    if (change == QLatin1String("replace")) {
        QImage larger(3, 3, QImage::Format_RGB32);
        larger.fill(kBlue);
        QVERIFY(WriteFile(path, PngBytes(larger)));
    }

    CCmnPicture fresh = WithPath(path);
    CCmnPicture copy = copied;
    // A removed file must give an error on all three pictures. Any other change must show the
    // current file contents on all three.
    for (CCmnPicture *picture : {&shown, &copy, &fresh}) {
        picture->EnsureLoaded();
        QCOMPARE(picture->HasPixmap(), expected != 0);
        if (expected != 0)
            QCOMPARE(TopLeft(*picture), expected);
        else
            QVERIFY(!picture->ErrorText().isEmpty());
    }
}

void TestCmnPicture::copiesCarryPixmapAndError()
{
    // Both the copy constructor and copy assignment are covered: the pixmap travels with the first
    // and the error text with the second.
    CCmnPicture loaded = WithBytes(PngBytes(Quadrants()));
    loaded.EnsureLoaded();
    const CCmnPicture loadedCopy = loaded;
    QVERIFY(loadedCopy.HasPixmap());

    CCmnPicture failed = WithBytes("not an image");
    failed.EnsureLoaded();
    CCmnPicture failedCopy;
    failedCopy = failed;
    QCOMPARE(failedCopy.ErrorText(), failed.ErrorText());
    QVERIFY(!failedCopy.ErrorText().isEmpty());
}

void TestCmnPicture::copiesChangeApart()
{
    CCmnPicture original = WithBytes(PngBytes(Quadrants()));
    original.EnsureLoaded();
    // Each copy is changed in a different way and the original is checked for all of them
    // afterwards, showing that no change leaks through shared state.
    CCmnPicture adjusted = original;
    adjusted.SetRotation(1);
    CCmnPicture cleared = original;
    cleared.Clear();
    CCmnPicture moved = original;
    moved.SetFilePath(QStringLiteral("other.png"));

    QCOMPARE(original.Rotation(), 0);
    QVERIFY(original.HasPixmap());
    QCOMPARE(original.ImageBytes(), PngBytes(Quadrants()));
    // Rotating the copy drops only the copy's pixmap; the original still has its own.
    QVERIFY(!adjusted.HasPixmap());
    QCOMPARE(adjusted.ImageBytes(), original.ImageBytes());
    QVERIFY(cleared.IsEmpty());
    QCOMPARE(cleared, CCmnPicture());
    QCOMPARE(moved.FilePath(), QStringLiteral("other.png"));
    // Setting a path on the copy leaves the original with bytes and no path.
    QVERIFY(original.FilePath().isEmpty());

    // A picture set back to its defaults equals one never set.
    CCmnPicture reset;
    // Gamma is changed and then set back, so equality depends on the current values only, not on
    // whether a setter was ever called.
    reset.SetGamma(50);
    reset.SetGamma(100);
    QCOMPARE(reset, CCmnPicture());
}

void TestCmnPicture::writesStreamForm_data()
{
    QTest::addColumn<CCmnPicture>("picture");
    QTest::addColumn<QByteArray>("hex");

    // Default picture: tag 10, version 1, flags 0 (no optional fields), then the three trailing
    // bytes for the two flips and the rotation, all zero.
    QTest::newRow("defaults") << CCmnPicture() << QByteArray("0a0100000000");

    CCmnPicture adjusted = WithPath(QStringLiteral("a.png"));
    adjusted.SetGamma(50);
    adjusted.SetBrightness(-10);
    adjusted.SetContrast(200);
    adjusted.SetFlipVertical(true);
    adjusted.SetRotation(3);
    // flags 0x1d; the path as a UTF-16 string; gamma, brightness, contrast; flips; rotation
    QTest::newRow("path and adjustments")
        << adjusted << QByteArray("0a011d" "0000000a0061002e0070006e0067" "00000032" "fffffff6" "000000c8" "010003");

    CCmnPicture embedded = WithBytes("xy");
    embedded.SetFlipHorizontal(true);
    embedded.SetRotation(1);
    // Flags 0x02: a four-byte length of 2 and the bytes "xy". Then vertical flip 0, horizontal
    // flip 1, rotation 1.
    QTest::newRow("image bytes") << embedded << QByteArray("0a0102" "000000027879" "000101");
}

void TestCmnPicture::writesStreamForm()
{
    QFETCH(CCmnPicture, picture);
    QFETCH(QByteArray, hex);

    const QByteArray bytes = StreamBytes(picture);
    QCOMPARE(bytes.toHex(), hex);

    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    // The target starts with a path that the stream does not contain, so a passing comparison
    // proves the read replaced it.
    CCmnPicture read = WithPath(QStringLiteral("old.png"));
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    // atEnd shows that the reader took every byte written and no more.
    QVERIFY(in.atEnd());
    QCOMPARE(read, picture);
    QCOMPARE(read.FilePath(), picture.FilePath());
    QCOMPARE(read.FlipVertical(), picture.FlipVertical());
    QCOMPARE(read.Rotation(), picture.Rotation());
}

void TestCmnPicture::readsVersionZeroWithoutFlipsOrRotation()
{
    // Version 0 ends after the flagged fields; the byte after it belongs to the
    // next object in the stream.
    const QByteArray bytes = QByteArray::fromHex("0a0005" "00000002" "0061" "00000032" "ff");
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnPicture picture;
    // Flips and rotation are set beforehand, so the checks below show that a version-0 read resets
    // them to defaults instead of leaving them as they were.
    picture.SetFlipVertical(true);
    picture.SetRotation(2);
    in >> picture;
    quint8 next = 0;
    in >> next;

    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(next, quint8(0xff));
    QCOMPARE(picture.FilePath(), QStringLiteral("a"));
    QCOMPARE(picture.Gamma(), 50);
    QCOMPARE(picture.FlipVertical(), false);
    QCOMPARE(picture.FlipHorizontal(), false);
    QCOMPARE(picture.Rotation(), 0);
}

void TestCmnPicture::rejectsOtherTagOrVersion_data()
{
    QTest::addColumn<QByteArray>("hex");

    // The tag-11 row is only three bytes long, so the tag is rejected before any missing field
    // would be noticed.
    QTest::newRow("tag 9") << QByteArray("090100000000");
    QTest::newRow("tag 11 version 0") << QByteArray("0b0000");
    QTest::newRow("version 2") << QByteArray("0a0200000000");
}

void TestCmnPicture::rejectsOtherTagOrVersion()
{
    QFETCH(QByteArray, hex);

    // A failed read must not keep the target's earlier path or brightness; the result must be a
    // default picture.
    CCmnPicture start = WithPath(QStringLiteral("old.png"));
    start.SetBrightness(30);
    QDataStream::Status status = QDataStream::Ok;
    const CCmnPicture read = ReadPicture(QByteArray::fromHex(hex), &status, start);
    // ReadCorruptData rather than ReadPastEnd: a wrong tag or version is reported as bad data even
    // when enough bytes follow.
    QCOMPARE(status, QDataStream::ReadCorruptData);
    QCOMPARE(read, CCmnPicture());
    QCOMPARE(read.Brightness(), 0);
}

void TestCmnPicture::clampsValuesRead_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("expected");

    // Each row sets one flag and gives an out-of-range value. For example 0x80000000 is the lowest
    // 32-bit integer, clamped to brightness -100, and 0x3e8 = 1000 is clamped to contrast 500.
    QTest::newRow("gamma 0") << QByteArray("0a0104" "00000000" "000000") << "gamma" << 10;
    QTest::newRow("gamma negative") << QByteArray("0a0104" "fffffff6" "000000") << "gamma" << 10;
    QTest::newRow("gamma huge") << QByteArray("0a0104" "7fffffff" "000000") << "gamma" << 500;
    QTest::newRow("brightness low") << QByteArray("0a0108" "80000000" "000000") << "brightness" << -100;
    QTest::newRow("brightness high") << QByteArray("0a0108" "00000200" "000000") << "brightness" << 100;
    QTest::newRow("contrast negative") << QByteArray("0a0110" "ffffffff" "000000") << "contrast" << 0;
    QTest::newRow("contrast high") << QByteArray("0a0110" "000003e8" "000000") << "contrast" << 500;
    // Flags 0 leave only the three trailing bytes: vertical flip, horizontal flip, rotation. A
    // rotation byte of 4 or 255 becomes 3.
    QTest::newRow("rotation 4") << QByteArray("0a0100" "000004") << "rotation" << 3;
    QTest::newRow("rotation 255") << QByteArray("0a0100" "0000ff") << "rotation" << 3;
    // Any non-zero flip byte reads as set.
    QTest::newRow("flip byte 2") << QByteArray("0a0100" "020000") << "flipvertical" << 1;
}

void TestCmnPicture::clampsValuesRead()
{
    QFETCH(QByteArray, hex);
    QFETCH(QString, which);
    QFETCH(int, expected);

    // Starts as a non-Ok status so that the Ok check below can only pass because the read reported
    // it.
    QDataStream::Status status = QDataStream::ReadPastEnd;
    const CCmnPicture read = ReadPicture(QByteArray::fromHex(hex), &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(Get(read, which), expected);
}

void TestCmnPicture::gammaZeroFromStreamStillLoads()
{
    const QByteArray png = PngBytes(Filled(qRgb(128, 128, 128)));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    CmnPrepareDataStream(out);
    // Flags 0x06: bytes, then gamma. The gamma field is 0 here, which a setter never produces, so
    // the test shows that reading clamps it to 10 before any image processing uses it.
    out << quint8(10) << quint8(1) << quint8(0x06) << png << qint32(0) << quint8(0) << quint8(0) << quint8(0);

    CCmnPicture picture = ReadPicture(bytes);
    QCOMPARE(picture.Gamma(), 10);
    picture.EnsureLoaded();
    QVERIFY2(picture.HasPixmap(), qPrintable(picture.ErrorText()));
    // gamma 10: 128 becomes trunc(pow(128 / 255, 10) * 255) = 0
    QCOMPARE(TopLeft(picture), qRgb(0, 0, 0));
}

void TestCmnPicture::readsFromMemoryAsFromTheStream_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<bool>("decodes");

    QTest::newRow("defaults") << QByteArray("0a0100000000") << true;
    QTest::newRow("path and adjustments")
        << QByteArray("0a011d" "0000000a0061002e0070006e0067" "00000032" "fffffff6" "000000c8" "010003") << true;
    QTest::newRow("image bytes") << QByteArray("0a0102" "000000027879" "000101") << true;
    // Both sources are present but empty, and the reader must accept them.
    QTest::newRow("empty path and bytes") << QByteArray("0a0103" "00000000" "00000000" "000000") << true;
    // A 0xffffffff string length is the stream form of a null QString. The comparison of isNull
    // below checks that both readers keep it null rather than empty.
    QTest::newRow("null path") << QByteArray("0a0101" "ffffffff" "000000") << true;
    // The length is 4 bytes: two UTF-16 units together forming one character beyond the basic
    // plane.
    QTest::newRow("path beyond the basic plane") << QByteArray("0a0101" "00000004" "d83dde00" "000000") << true;
    // Flags 0x1c: gamma 0, brightness at the 32-bit minimum and contrast at the maximum, followed
    // by flip bytes of 2 and rotation 255. The checks below show that both readers clamp these
    // values the same way.
    QTest::newRow("values clamped") << QByteArray("0a011c" "00000000" "80000000" "7fffffff" "0202ff") << true;
    QTest::newRow("version 0") << QByteArray("0a0005" "00000002" "0061" "00000032") << true;
    QTest::newRow("tag 9") << QByteArray("090100000000") << false;
    QTest::newRow("version 2") << QByteArray("0a0200000000") << false;
    // A byte length of 3 cannot hold whole UTF-16 units, so the reader must refuse it.
    QTest::newRow("odd path length") << QByteArray("0a0101" "00000003" "006100" "000000") << false;
    // Declares 16 bytes where only 2 follow.
    QTest::newRow("bytes longer than the data") << QByteArray("0a0102" "00000010" "7879" "000000") << false;
    QTest::newRow("cut flips") << QByteArray("0a01000000") << false;
    QTest::newRow("cut header") << QByteArray("0a") << false;
}

void TestCmnPicture::readsFromMemoryAsFromTheStream()
{
    QFETCH(QByteArray, hex);
    QFETCH(bool, decodes);

    const QByteArray bytes = QByteArray::fromHex(hex);
    const CCmnPicture start = WithPath(QStringLiteral("old.png"));
    CCmnPicture decoded = start;
    // The cursor reads straight from the buffer. Read returns success and moves the cursor past
    // what it consumed.
    CCmnByteCursor cursor(bytes.constData(), bytes.size());
    QCOMPARE(decoded.Read(cursor), decodes);
    if (!decodes) {
        // Unlike the stream operator, which resets its target on failure, a failed cursor read
        // must leave the picture exactly as it was.
        QCOMPARE(decoded, start);
        return;
    }
    QDataStream in(bytes);
    CmnPrepareDataStream(in);
    CCmnPicture streamed = start;
    in >> streamed;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Both readers must consume the same number of bytes, so that whatever follows in a larger
    // record starts at the same place.
    QCOMPARE(cursor.Data() - bytes.constData(), in.device()->pos());
    QCOMPARE(decoded, streamed);
    QCOMPARE(decoded.FilePath().isNull(), streamed.FilePath().isNull());
    // Writing both results back to a stream must give identical bytes, which also covers fields
    // that operator== ignores.
    QCOMPARE(StreamBytes(decoded).toHex(), StreamBytes(streamed).toHex());
}

void TestCmnPicture::cutStreamLeavesDefaults()
{
    // Built from a stream, so that both the path and the bytes are present. With every flag set,
    // each field appears in the stream form.
    CCmnPicture full = WithPathAndBytes(QStringLiteral("p.png"), QByteArray("bytes"));
    full.SetGamma(50);
    full.SetBrightness(5);
    full.SetContrast(150);
    full.SetFlipHorizontal(true);
    full.SetRotation(2);
    const QByteArray bytes = StreamBytes(full);
    QCOMPARE(ReadPicture(bytes), full);

    // Every cut of the full stream, from empty to one byte short, must fail and give a default
    // picture. No partly read fields may survive.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        QDataStream::Status status = QDataStream::Ok;
        const CCmnPicture read = ReadPicture(bytes.left(length), &status);
        QVERIFY2(status != QDataStream::Ok, qPrintable(QString::number(length)));
        QCOMPARE(read, CCmnPicture());
    }

    // A length far beyond the data is refused before anything is allocated.
    QDataStream::Status status = QDataStream::Ok;
    // Declares a byte length of 0x7ffffff0, about 2 GiB, with four bytes following. The reader
    // must report corrupt data rather than try to allocate or read past the end.
    const CCmnPicture read = ReadPicture(QByteArray::fromHex("0a0102" "7ffffff0" "00000000"), &status);
    QCOMPARE(status, QDataStream::ReadCorruptData);
    QCOMPARE(read, CCmnPicture());
}

void TestCmnPicture::equality_data()
{
    QTest::addColumn<CCmnPicture>("first");
    QTest::addColumn<CCmnPicture>("second");
    QTest::addColumn<bool>("equal");

    const QString path = QStringLiteral("/p/dog.png");
    const CCmnPicture byPath = WithPath(path);
    QTest::newRow("defaults") << CCmnPicture() << CCmnPicture() << true;
    QTest::newRow("same path") << byPath << WithPath(path) << true;
    // Paths are compared with case taken into account, whatever the file system does.
    QTest::newRow("path differs in case") << byPath << WithPath(QStringLiteral("/p/Dog.png")) << false;
    QTest::newRow("path against empty") << byPath << CCmnPicture() << false;

    const char *const adjustments[] = {"brightness", "contrast", "gamma", "rotation", "flipvertical",
                                       "fliphorizontal"};
    // Setting 2 changes each adjustment from its default: brightness 0 to 2, contrast 100 to 2,
    // gamma 100 to 2 clamped to 10, rotation 0 to 2, and both flips to true.
    for (const char *which : adjustments) {
        CCmnPicture changed = byPath;
        Set(changed, QLatin1String(which), 2);
        QTest::addRow("%s differs", which) << byPath << changed << false;
    }

    // When bytes are present, equal bytes make the pictures equal even though their paths differ.
    // A picture with bytes still differs from one with the path alone.
    QTest::newRow("same bytes, other paths")
        << WithPathAndBytes(QStringLiteral("a.png"), "xy") << WithPathAndBytes(QStringLiteral("b.png"), "xy") << true;
    QTest::newRow("other bytes") << WithBytes("xy") << WithBytes("xz") << false;
    QTest::newRow("bytes against path") << WithPathAndBytes(path, "xy") << byPath << false;
    QTest::newRow("bytes against empty") << WithBytes("xy") << CCmnPicture() << false;

    CCmnPicture loaded = WithBytes(PngBytes(Quadrants()));
    loaded.EnsureLoaded();
    // Loaded and failed states are compared against freshly made pictures with the same source, so
    // equality must ignore the pixmap and the error text.
    CCmnPicture failed = WithBytes(PngBytes(Quadrants()));
    failed.SetImageBytes("junk");
    failed.EnsureLoaded();
    QTest::newRow("pixmap not compared") << loaded << WithBytes(PngBytes(Quadrants())) << true;
    QTest::newRow("error not compared") << failed << WithBytes("junk") << true;
}

void TestCmnPicture::equality()
{
    QFETCH(CCmnPicture, first);
    QFETCH(CCmnPicture, second);
    QFETCH(bool, equal);

    // Both orders are checked so that the operator is shown to be symmetric.
    QCOMPARE(first == second, equal);
    QCOMPARE(second == first, equal);
}

void TestCmnPicture::bytesWinOverPath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("red.png"));
    QVERIFY(WriteFile(path, PngBytes(Filled(kRed))));

    // The file on disk is red and the embedded bytes are blue. Blue at the top left shows that the
    // bytes are used and the file is not read.
    CCmnPicture picture = WithPathAndBytes(path, PngBytes(Filled(kBlue)));
    picture.EnsureLoaded();
    QVERIFY2(picture.HasPixmap(), qPrintable(picture.ErrorText()));
    QCOMPARE(TopLeft(picture), kBlue);
}

void TestCmnPicture::loadsByPathThroughFolderMapping_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loads");

    QTest::newRow("image") << "photo.png" << PngBytes(Quadrants()) << true;
    QTest::newRow("missing") << "gone.png" << QByteArray() << false;
    QTest::newRow("not an image") << "text.png" << QByteArray("just some text") << false;
    QTest::newRow("huge declared size") << "huge.bmp" << HugeBmp() << false;
}

void TestCmnPicture::loadsByPathThroughFolderMapping()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file is written only under "moved"; the picture asks for the same name under "old", so
    // it can load only through the mapping.
    const QString moved = dir.filePath(QStringLiteral("moved/") + fileName);
    // The "missing" row has empty content, so no file is written for it.
    if (!content.isEmpty())
        QVERIFY(WriteFile(moved, content));
    CmnCreateMappedFoldersStore();
    // The store is created for this test only; cleanup destroys it again.
    CmnGetMappedFoldersStore()->AddMapping(dir.filePath(QStringLiteral("old")), dir.filePath(QStringLiteral("moved")));

    const QString path = dir.filePath(QStringLiteral("old/") + fileName);
    CCmnPicture picture = WithPath(path);
    picture.EnsureLoaded();
    QCOMPARE(picture.HasPixmap(), loads);
    if (loads) {
        QCOMPARE(picture.ErrorText(), QString());
        QCOMPARE(TopLeft(picture), kRed);
    } else {
        // On failure the message names both the requested path and the path it was mapped to, in
        // native separators. Only the start is checked because the reason that follows depends on
        // the case.
        const QString named = QStringLiteral("cannot load image (") + QDir::toNativeSeparators(path)
                              + QStringLiteral(" [mapped to ") + QDir::toNativeSeparators(moved) + QStringLiteral("])");
        QVERIFY2(picture.ErrorText().startsWith(named), qPrintable(picture.ErrorText()));
    }
}

void TestCmnPicture::builtInResourceFailure()
{
    // Paths starting with ":/" are Qt resources. Their failure gets a different message from file
    // failures and does not go through the folder mapping.
    CCmnPicture picture = WithPath(QStringLiteral(":/no/such/picture.png"));
    picture.EnsureLoaded();
    QVERIFY(!picture.HasPixmap());
    QCOMPARE(picture.ErrorText(), QStringLiteral("INTERNAL ERROR: failed to load image ':/no/such/picture.png'."));
}

void TestCmnPicture::cameraPhotosLoadScaled_data()
{
    QTest::addColumn<int>("megapixels");
    for (const int megapixels : {12, 24, 45, 50})
        QTest::addRow("%d megapixels", megapixels) << megapixels;
}

void TestCmnPicture::cameraPhotosLoadScaled()
{
    QFETCH(int, megapixels);
    // A 3:2 camera frame, plain grey so that encoding stays quick.
    const int width = int(std::sqrt(megapixels * 1.5e6));
    const int height = width * 2 / 3;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    {
        QImage image(width, height, QImage::Format_Grayscale8);
        image.fill(128);
        QVERIFY(image.save(path, "JPEG", 50));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Each photo is loaded both by path and from its bytes, so both paths through the loader must
    // scale it.
    for (CCmnPicture picture : {WithPath(path), WithBytes(file.readAll())}) {
        picture.EnsureLoaded();
        QVERIFY2(picture.HasPixmap(), qPrintable(picture.ErrorText()));
        const QSize shown = picture.Pixmap().size();
        // The shown size must stay within 16 million pixels, be at least half the original width,
        // and keep 3:2 within 3 pixels. For 50 megapixels the frame is 8660 x 5773, so a half-size
        // result of 4330 x 2886 passes all three checks.
        QVERIFY2(qint64(shown.width()) * shown.height() <= 16'000'000, qPrintable(QString::number(shown.width())));
        QVERIFY(shown.width() >= width / 2);
        QVERIFY(qAbs(shown.width() * 2 - shown.height() * 3) <= 3);
    }
}

// A form, its preview and its print each load the photo: only the first
// decodes it, also when it holds far more than the toolkit's cache takes.
void TestCmnPicture::cameraPhotoIsDecodedOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    {
        // 6000 x 4000 grey gives a 24-megapixel photo.
        QImage image(6000, 4000, QImage::Format_Grayscale8);
        image.fill(128);
        QVERIFY(image.save(path, "JPEG", 50));
    }
    CCmnPicture shown = WithPath(path);
    shown.EnsureLoaded();
    QVERIFY2(shown.HasPixmap(), qPrintable(shown.ErrorText()));
    // The same pixmap, not a second decoding of the file.
    CCmnPicture previewed = WithPath(path);
    previewed.EnsureLoaded();
    QVERIFY2(previewed.HasPixmap(), qPrintable(previewed.ErrorText()));
    // Equal cacheKey values mean both pictures hold the very same pixmap, not two decodings with
    // equal content.
    QCOMPARE(previewed.Pixmap().cacheKey(), shown.Pixmap().cacheKey());
}

void TestCmnPicture::undecodableBytesFailOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // Only the start of the message is fixed for these rows; the reason after the comma is left to
    // the image reader.
    QTest::newRow("text") << QByteArray("not an image at all") << "cannot load image, ";
    QTest::newRow("cut png") << PngBytes(Quadrants()).left(40) << "cannot load image, ";
    QTest::newRow("huge declared size") << HugeBmp() << "cannot load image, ";
    // Only the frame header claims 20000 x 15000, so the size must be refused from the header,
    // with the declared size named in the message.
    QTest::newRow("300 megapixels declared") << JpegDeclaring(20000, 15000)
                                             << "cannot load image, image too large (20000 x 15000 pixels)";
}

void TestCmnPicture::undecodableBytesFailOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    CCmnPicture picture = WithBytes(bytes);
    picture.EnsureLoaded();
    QVERIFY(!picture.HasPixmap());
    // Recorded, so the next use does not decode the bytes again.
    QVERIFY2(picture.ErrorText().startsWith(error), qPrintable(picture.ErrorText()));
    // The text after the first load is kept, so the second load can be checked to give exactly the
    // same text without decoding again.
    const QString first = picture.ErrorText();
    picture.EnsureLoaded();
    QCOMPARE(picture.ErrorText(), first);

    // New bytes clear the recorded error at once, and the next load succeeds.
    picture.SetImageBytes(PngBytes(Quadrants()));
    QCOMPARE(picture.ErrorText(), QString());
    picture.EnsureLoaded();
    QVERIFY(picture.HasPixmap());
}

void TestCmnPicture::cachedPixmapsKeepTheirAdjustments_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRgb>("topLeft");

    // Expected top-left colours follow from Quadrants. A horizontal flip brings green from the top
    // right, and a vertical flip brings blue from the bottom left. A quarter turn also brings blue
    // there, so it turns clockwise. A half turn brings white, and three quarter turns bring green.
    QTest::newRow("flip horizontal") << "fliphorizontal" << 1 << kGreen;
    QTest::newRow("flip vertical") << "flipvertical" << 1 << kBlue;
    QTest::newRow("quarter turn") << "rotation" << 1 << kBlue;
    QTest::newRow("half turn") << "rotation" << 2 << kWhite;
    QTest::newRow("three quarter turns") << "rotation" << 3 << kGreen;
    // Full brightness drives red to white. Contrast 0 flattens every channel to 127. Gamma keeps
    // 255 and 0 as they are, so pure red stays red.
    QTest::newRow("brightness") << "brightness" << 100 << kWhite;
    QTest::newRow("contrast") << "contrast" << 0 << qRgb(127, 127, 127);
    QTest::newRow("gamma") << "gamma" << 50 << kRed;
}

void TestCmnPicture::cachedPixmapsKeepTheirAdjustments()
{
    QFETCH(QString, which);
    QFETCH(int, value);
    QFETCH(QRgb, topLeft);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("quadrants.png"));
    QVERIFY(WriteFile(path, PngBytes(Quadrants())));

    CCmnPicture plain = WithPath(path);
    // The adjustment is set before either picture loads, so the two loads fill the cache with two
    // different pixmaps for the same path.
    CCmnPicture adjusted = plain;
    Set(adjusted, which, value);
    plain.EnsureLoaded();
    adjusted.EnsureLoaded();
    QCOMPARE(TopLeft(plain), kRed);
    QCOMPARE(TopLeft(adjusted), topLeft);

    // Both come from the cache (the very pixmaps loaded before), each with its
    // own adjustments.
    CCmnPicture plainAgain = WithPath(path);
    CCmnPicture adjustedAgain = plainAgain;
    Set(adjustedAgain, which, value);
    // Loaded in the reverse order to the first pair. The cache must tell the pixmaps apart by
    // their adjustments, not by which was stored last.
    adjustedAgain.EnsureLoaded();
    plainAgain.EnsureLoaded();
    QVERIFY2(plainAgain.HasPixmap(), qPrintable(plainAgain.ErrorText()));
    QVERIFY2(adjustedAgain.HasPixmap(), qPrintable(adjustedAgain.ErrorText()));
    QCOMPARE(TopLeft(plainAgain), kRed);
    QCOMPARE(TopLeft(adjustedAgain), topLeft);
    QCOMPARE(plainAgain.Pixmap().cacheKey(), plain.Pixmap().cacheKey());
    QCOMPARE(adjustedAgain.Pixmap().cacheKey(), adjusted.Pixmap().cacheKey());
}

void TestCmnPicture::cacheKeyKeepsTheCaseOfThePath()
{
    // The test needs two files whose names differ only in case, which such a file system cannot
    // hold.
    if (CmnFileNameCaseSensitivity() == Qt::CaseInsensitive)
        QSKIP("File names ignore case here");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lower = dir.filePath(QStringLiteral("dog.png"));
    const QString upper = dir.filePath(QStringLiteral("DOG.png"));
    QVERIFY(WriteFile(lower, PngBytes(Filled(kRed))));
    QVERIFY(WriteFile(upper, PngBytes(Filled(kBlue))));

    CCmnPicture first = WithPath(lower);
    CCmnPicture second = WithPath(upper);
    first.EnsureLoaded();
    second.EnsureLoaded();
    QCOMPARE(TopLeft(first), kRed);
    QCOMPARE(TopLeft(second), kBlue);
}

void TestCmnPicture::cacheSwitchOffReadsTheFileAgain()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("dog.png"));
    QVERIFY(WriteFile(path, PngBytes(Filled(kRed))));
    CCmnPicture cached = WithPath(path);
    cached.EnsureLoaded();
    QVERIFY(cached.HasPixmap());
    // The file is deleted while a pixmap for it may still sit in the cache.
    QVERIFY(QFile::remove(path));

    CmnSetPictureCacheEnabled(false);
    CCmnPicture uncached = WithPath(path);
    // With the cache off, a fresh picture must read the file and fail, even though a pixmap for
    // the same path was loaded before.
    uncached.EnsureLoaded();
    QVERIFY(!uncached.HasPixmap());
    QVERIFY(!uncached.ErrorText().isEmpty());

    // Nor does the cache keep drawing a photo that is gone.
    CmnSetPictureCacheEnabled(true);
    // The path setter clears the recorded failure, so this load really runs again, now with the
    // cache on, and must still not find the gone photo.
    uncached.SetFilePath(path);
    uncached.EnsureLoaded();
    QVERIFY(!uncached.HasPixmap());
}

void TestCmnPicture::alphaKeptOnlyWithoutAdjustments()
{
    // Alpha 40 out of 255, kept in the PNG because Filled uses ARGB32.
    CCmnPicture picture = WithBytes(PngBytes(Filled(qRgba(10, 20, 30, 40))));
    picture.EnsureLoaded();
    QVERIFY(picture.Pixmap().hasAlphaChannel());

    // Any adjustment makes the loader return an opaque pixmap. Alpha is kept only for an
    // unadjusted picture.
    picture.SetContrast(120);
    picture.EnsureLoaded();
    QVERIFY(!picture.Pixmap().hasAlphaChannel());
    QCOMPARE(qAlpha(TopLeft(picture)), 255);
}

void TestCmnPicture::isPictureFilePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("isFile");

    QTest::newRow("empty") << "" << false;
    // Resource paths and the empty path are not treated as files; plain relative and absolute
    // paths are.
    QTest::newRow("resource") << ":/cmn/pixmaps/dog.png" << false;
    QTest::newRow("relative file") << "dog.png" << true;
    QTest::newRow("absolute file") << "/home/u/dog.png" << true;
}

void TestCmnPicture::isPictureFilePath()
{
    QFETCH(QString, path);
    QFETCH(bool, isFile);
    QCOMPARE(CmnIsPictureFilePath(path), isFile);
}

namespace {

// Picture values may exist before the application object (defaults held in
// statics); made, copied and streamed here, none may construct a QPixmap.
bool EarlyPictureWorks()
{
    // Made, copied and streamed before QGuiApplication exists. HasPixmap being false on the copy
    // confirms that none of these steps loaded anything.
    CCmnPicture picture;
    picture.SetFilePath(QStringLiteral("dog.png"));
    picture.SetBrightness(10);
    const CCmnPicture copy = picture;
    return ReadPicture(StreamBytes(copy)) == picture && !copy.HasPixmap();
}

} // namespace

int main(int argc, char *argv[])
{
    // Must run before the application object is made; the test slot only reports the stored
    // result.
    const bool earlyPictureWorked = EarlyPictureWorks();
    QGuiApplication app(argc, argv);
    TestCmnPicture test(earlyPictureWorked);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cmnpicture.moc"
