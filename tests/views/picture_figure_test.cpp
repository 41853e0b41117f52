// A chakra's picture holds the whole of what its pane shows and would scroll to, made smaller to fit where
// that is wider or taller than the picture (the Sarvatobhadra's table of special taras beside its grid).
#include <span>

#include "picture_probe.h"

namespace {

TEST_F(PictureTest, AChakraIsDrawnWholeAtEverySize) {
    const Birth& birth = kBirths[0];
    Open(birth);
    struct Shape {
        int width, height;
    };
    for (const PictureForm& form : std::span(kPictureForms).subspan(3))
        for (const Shape shape : {Shape{200, 200}, Shape{400, 400}, Shape{600, 600}, Shape{1200, 1200},
                                  Shape{800, 600}, Shape{600, 800}}) {
            SCOPED_TRACE(What(birth.name, form, 0, shape.width) + " x " + std::to_string(shape.height));
            PictureRequest request = Request(form, 0, shape.width);
            request.height = shape.height;
            request.birthData = false;
            PictureDrawing drawing;
            RecordPicture(m_document, request, drawing);
            PictureProbe drawn;
            drawing.figure.Replay(drawn);
            ASSERT_FALSE(drawn.texts.empty());
            EXPECT_EQ(TextsOutside(drawn, drawing.factor, drawing.size), std::vector<std::string>{});
        }
}

} // namespace
