// The tiled look: the image with two more layers over it ("u_texture2", "u_texture3")
// repeating four times across it; "framsA" and "framsB" are the layers' strengths, "framsC"
// and "framsD" how far they have drifted.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture2;
uniform sampler2D u_texture3;
uniform float framsA;
uniform float framsB;
uniform float framsC;
uniform float framsD;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    vec2 tile = v_texCoord * 4.0;
    vec4 a = texture2D(u_texture2, fract(tile + vec2(framsC, 0.0)));
    vec4 b = texture2D(u_texture3, fract(tile + vec2(0.0, framsD)));
    vec3 rgb = mix(c.rgb, a.rgb, a.a * framsA);
    rgb = mix(rgb, b.rgb, b.a * framsB);
    gl_FragColor = vec4(rgb, c.a);
}
